#pragma once
// Test names for parameterised case tables, from each case's Name: anything that is not a
// letter or digit becomes '_'.

#include <cctype>
#include <string>

namespace vcl::testing {

struct CaseName {
    template <typename Info> std::string operator()(const Info& info) const {
        std::string n = info.param.Name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    }
};

} // namespace vcl::testing
