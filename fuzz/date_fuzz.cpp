// Fuzzes the date parser under the three date orders. The first byte picks the order (m/d/y,
// d/m/y, y/m/d) and the date separator; the rest is the text. Invariants:
// - StrToDate raises EConvertError exactly when TryStrToDate fails, and agrees with it otherwise;
// - a parsed date is a whole day within 1 Jan 0001 .. 31 Dec 9999 that decodes and encodes back
//   to itself;
// - it formats, in the order's own format with four-digit years, to a text that parses to the
//   same day;
// - the ruler's Date after SetDate is the text (up to 255 characters) when that reads as a date,
//   and "0/0/0" otherwise.

#include "Dayrule/Dayrule.h"
#include "platform/Beep.h"
#include "platform/DateTime.h"
#include "platform/Errors.h"
#include "platform/FormatSettings.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

using namespace vcl;

namespace {

[[noreturn]] void Die(const char* what, std::string_view text, const std::string& detail = {}) {
    std::fprintf(stderr, "%s\n  text: '%.*s'\n  format: %s\n  %s\n", what,
                 static_cast<int>(text.size()), text.data(), FormatSettings.ShortDateFormat.c_str(),
                 detail.c_str());
    std::abort();
}

TDayrule& Ruler() {
    static const auto ruler = std::make_unique<TDayrule>(nullptr);
    return *ruler;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetBeepSink({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t setup = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    struct Order {
        const char* Short; // the settings' short date format
        const char* Long;  // the same order with four-digit years, for the round trip
    };
    static const Order kOrders[] = {
        {"m/d/yy", "m/d/yyyy"}, {"d/m/yyyy", "d/m/yyyy"}, {"yyyy/m/d", "yyyy/m/d"}};
    static const char kSeparators[] = {'/', '.', '-', '/'};
    ResetFormatSettings();
    const Order& order = kOrders[(setup & 0x7F) % 3];
    FormatSettings.ShortDateFormat = order.Short;
    FormatSettings.DateSeparator = kSeparators[(setup >> 7) | ((setup >> 4) & 2)];

    TDateTime d = -1;
    const bool parsed = TryStrToDate(text, d);
    try {
        const TDateTime thrown = StrToDate(text);
        if (!parsed) Die("StrToDate accepts what TryStrToDate rejects", text);
        if (thrown != d) Die("StrToDate and TryStrToDate disagree", text);
    } catch (const EConvertError&) {
        if (parsed) Die("StrToDate rejects what TryStrToDate accepts", text);
    }

    if (parsed) {
        if (d != std::floor(d)) Die("a parsed date has a time of day", text);
        int y = 0, m = 0, day = 0;
        DecodeDate(d, y, m, day);
        if (y < 1 || y > 9999) Die("a parsed date lies outside the years 1..9999", text);
        TDateTime again = -1;
        if (!TryEncodeDate(y, m, day, again) || again != d)
            Die("decode and encode do not round-trip", text);
        const std::string formatted = FormatDateTime(order.Long, d);
        TDateTime back = -1;
        if (!TryStrToDate(formatted, back) || back != d)
            Die("a formatted date does not parse to the same day", text, formatted);
    }

    TDayrule& r = Ruler();
    const std::string value(text);
    if (value != r.Date()) {
        r.SetDate(value);
        const std::string kept = value.substr(0, 255);
        TDateTime ignored = 0;
        const std::string expected = TryStrToDate(kept, ignored) ? kept : "0/0/0";
        if (r.Date() != expected)
            Die("the ruler's Date is not what SetDate should keep", text, "got '" + r.Date() + "'");
    }
    return 0;
}
