#pragma once
// Case tables: each case names itself in its Name. CaseName turns that into the test's name and
// PrintTo makes gtest print a case by it. Bring PrintTo in beside the case types so that gtest
// finds it:
//
//   namespace {
//   using vcl::testing::PrintTo;
//   struct LineCase { const char* Name; ... };
//   } // namespace
//   INSTANTIATE_TEST_SUITE_P(Cases, LineToTest, ::testing::ValuesIn(kLines), CaseName());

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

namespace vcl::testing {

template <typename Case>
concept NamedCase = requires(const Case& c) {
    { c.Name } -> std::convertible_to<std::string_view>;
};

// Anything that is not a letter or digit becomes '_'.
struct CaseName {
    template <typename Info> std::string operator()(const Info& info) const {
        std::string n(std::string_view(info.param.Name));
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    }
};

// For tables whose cases carry no Name: names each case by one of its text fields, every run of
// characters that are not letters or digits becoming one '_'.
//
//   INSTANTIATE_TEST_SUITE_P(Cases, ReaderTest, ::testing::ValuesIn(kBad),
//                            CaseNameBy<&BadCase::Message>());
template <auto Field> struct CaseNameBy {
    template <typename Info> std::string operator()(const Info& info) const {
        std::string n;
        for (const char ch : std::string_view(info.param.*Field)) {
            if (std::isalnum(static_cast<unsigned char>(ch)))
                n += ch;
            else if (!n.empty() && n.back() != '_')
                n += '_';
        }
        while (!n.empty() && n.back() == '_') n.pop_back();
        return n;
    }
};

template <typename Case>
requires NamedCase<Case>
void PrintTo(const Case& c, std::ostream* os) {
    *os << std::string_view(c.Name);
}

} // namespace vcl::testing
