#pragma once
// TRulerWords: the words a ruler shows in its hour labels and says in its texts for hosts
// (tooltips, screen readers), for a host that puts them in the user's language and time format.
//
// The defaults are the ruler's own texts; a ruler given no words shows and says exactly them.
// Patterns take their parts as %1 and %2, so a language can put them in its own order.

#include <string>

namespace vcl {

struct TRulerWords {
    // Between the hour and the minutes of an hour label ("9:00"). The stored texts take the time
    // separator of the international settings, so a host that wants labels and texts to agree
    // gives that one here.
    char LabelSeparator = ':';
    // The designators of the 12-hour clock in hour labels and in the times of the texts. The
    // stored texts keep "AM" and "PM", which read back in every language.
    std::string Am = "AM";
    std::string Pm = "PM";
    // A span of time: "09:00 to 10:30" (a range's name, the hours a ruler shows).
    std::string Range = "%1 to %2";
    // What a ruler of a whole day shows: "24 hours from 08:00".
    std::string WholeDay = "24 hours from %1";
    std::string QuarterHours = "quarter hours";
    std::string HalfHours = "half hours";
    // Between the items of a list: the ranges of the value, the parts of the description.
    std::string ListSeparator = ", ";
    // What a release during a drag would store: "01:30 - 03:15".
    std::string Between = "%1 - %2";
    // Times and the name of their range's kind: "09:00 to 10:30, Comfort".
    std::string WithKind = "%1, %2";

    friend bool operator==(const TRulerWords&, const TRulerWords&) = default;
};

} // namespace vcl
