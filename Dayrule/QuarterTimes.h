#pragma once
// The ranges' clock texts as the ruler reads and writes them: the quarter at or after the time a
// text names, and the text of a quarter. Hosts with typed times (the widget's QTime, the Quick
// item's texts and dates) go through these, so that every host reads and writes the texts alike.

#include <string>
#include <string_view>

namespace vcl {

// Minutes after midnight of the quarter at or after the time a clock text names, as the ruler
// reads it ("9:10" is 09:15, "01:30 pm" 13:30; 1440 for a time after 23:45); -1 when it does not
// read as a time.
int QuarterMinute(std::string_view text);

// The clock text of a quarter minute as the ruler stores it: "hh:mm", or "hh:mm AM/PM", with the
// user's time separator.
std::string ClockText(int minute, bool ampm);

} // namespace vcl
