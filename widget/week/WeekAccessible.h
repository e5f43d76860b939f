#pragma once
// The week as assistive technology sees it: a table whose rows are the days shown, each headed
// by the day's name, and whose cells are the day's ranges in order, each named by its times
// ("09:00 to 10:30"). A day with fewer ranges than the busiest has empty cells at its end.

namespace dayrule_week {

// Gives every DayruleWeekWidget (and every class derived from it) its accessible interface. Safe
// to call again; the factory goes in once.
void InstallAccessibleFactory();

} // namespace dayrule_week
