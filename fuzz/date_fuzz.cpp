// Fuzzes the date parser under the three date orders. The first byte picks the order (m/d/y,
// d/m/y, y/m/d) and the date separator; the rest is the text. Invariants:
// - StrToDate raises EConvertError exactly when TryStrToDate fails, and agrees with it otherwise;
// - a parsed date is a whole day within 1 Jan 0001 .. 31 Dec 9999 that decodes and encodes back
//   to itself;
// - it formats, in the order's own format with four-digit years, to a text that parses to the
//   same day;
// - the ruler's Date after SetDate is the text's first 255 characters when those read as a date,
//   and "0/0/0" otherwise (the seeds include texts past 255 characters whose cut reads as a date
//   while the whole text does not, and the other way round).

#include "Dayrule/Dayrule.h"
#include "fuzz/FuzzChecks.h"
#include "platform/components/Beep.h"
#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

using namespace vcl;
using vcl::fuzz::Die;
using vcl::fuzz::Shown;

namespace {

std::string Detail(std::string_view text, const std::string& more = {}) {
    return Shown(text) + " under " + FormatSettings.ShortDateFormat + (more.empty() ? "" : ": ") +
           more;
}

void CheckParsedDate(std::string_view text, TDateTime d, const char* longFormat) {
    if (d != std::floor(d)) Die("a parsed date has a time of day", Detail(text));
    int y = 0, m = 0, day = 0;
    DecodeDate(d, y, m, day);
    if (y < 1 || y > 9999) Die("a parsed date lies outside the years 1..9999", Detail(text));
    TDateTime again = -1;
    if (!TryEncodeDate(y, m, day, again) || again != d)
        Die("decode and encode do not round-trip", Detail(text));
    const std::string formatted = FormatDateTime(longFormat, d);
    TDateTime back = -1;
    if (!TryStrToDate(formatted, back) || back != d)
        Die("a formatted date does not parse to the same day", Detail(text, formatted));
}

TDayrule& Ruler() {
    static const auto ruler = std::make_unique<TDayrule>(nullptr);
    return *ruler;
}

void CheckTheRulersDate(std::string_view text) {
    TDayrule& r = Ruler();
    const std::string value(text);
    if (value == r.Date()) return;
    r.SetDate(value);
    const std::string kept = value.substr(0, 255);
    TDateTime ignored = 0;
    const std::string expected = TryStrToDate(kept, ignored) ? kept : "0/0/0";
    if (r.Date() != expected)
        Die("the ruler's Date is not what SetDate should keep",
            Detail(text, "got " + Shown(r.Date())));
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
    vcl::fuzz::CheckThrowingFormAgrees("StrToDate", text, parsed, d,
                                       [](std::string_view s) { return StrToDate(s); });
    if (parsed) CheckParsedDate(text, d, order.Long);
    CheckTheRulersDate(text);
    return 0;
}
