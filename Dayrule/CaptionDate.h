#pragma once
// The date caption as a calendar date, for hosts with typed dates (the widget's and the Quick
// item's QDate): a date shown in the user's short date format, a caption text shown as the ruler
// reads it, and the date a caption reads as.

#include "Dayrule/Dayrule.h"

#include <string_view>

namespace vcl {

// Shows the date as the caption, written in the short date format; false, and no caption, for a
// day that is no date from 1 Jan 0001 to 31 Dec 9999 (the caption keeps its text then).
bool ShowCaptionDate(TDayrule& ruler, int year, int month, int day);
// Shows a caption text, kept as written when it reads as a date and "0/0/0" when it does not.
void ShowCaptionText(TDayrule& ruler, std::string_view text);
// The date the caption's text reads as; false for "0/0/0" and any text that reads as no date.
bool CaptionDate(const TDayrule& ruler, int& year, int& month, int& day);

} // namespace vcl
