#include "Dayrule/CaptionDate.h"

#include "platform/text/DateTime.h"

#include <string>

namespace vcl {

// The text is the date written in the short date format; a host keeps the date itself, since a
// two-digit year would not read back as it was.
bool ShowCaptionDate(TDayrule& ruler, int year, int month, int day) {
    TDateTime value = 0;
    const bool shown = TryEncodeDate(year, month, day, value);
    if (shown) ruler.SetDate(DateToStr(value));
    ruler.SetCaptionShown(shown);
    return shown;
}

void ShowCaptionText(TDayrule& ruler, std::string_view text) {
    ruler.SetDate(std::string(text));
    ruler.SetCaptionShown(true);
}

bool CaptionDate(const TDayrule& ruler, int& year, int& month, int& day) {
    TDateTime value = 0;
    if (!TryStrToDate(ruler.Date(), value)) return false;
    DecodeDate(value, year, month, day);
    return true;
}

} // namespace vcl
