#pragma once
// What the fuzz targets share: how a broken invariant stops the run, and the checks that a
// parser's throwing form agrees with its non-throwing one.

#include "platform/text/DateTime.h"
#include "platform/text/Errors.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vcl::fuzz {

// A short, printable excerpt of an input for a message.
inline std::string Shown(std::string_view text) {
    std::string r = "'";
    for (std::size_t i = 0; i < text.size() && i < 300; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        r += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    return r + (text.size() > 300 ? "'..." : "'");
}

// Says what broke and stops, so that libFuzzer keeps the input.
[[noreturn]] inline void Die(std::string_view what, std::string_view detail = {}) {
    std::fprintf(stderr, "%.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// `Throwing` raises EConvertError exactly when the non-throwing form failed (`parsed` false), and
// otherwise gives the same value.
template <typename Throwing>
void CheckThrowingFormAgrees(const char* name, std::string_view text, bool parsed, TDateTime value,
                             Throwing throwing) {
    try {
        const TDateTime thrown = throwing(text);
        if (!parsed) Die(std::string(name) + " accepts what its Try form rejects", Shown(text));
        if (thrown != value) Die(std::string(name) + " and its Try form disagree", Shown(text));
    } catch (const EConvertError&) {
        if (parsed) Die(std::string(name) + " rejects what its Try form accepts", Shown(text));
    }
}

} // namespace vcl::fuzz
