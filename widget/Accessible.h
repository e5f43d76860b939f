#pragma once
// The ruler as assistive technology sees it: a list named "Time ruler" (or the widget's
// accessible name), described by the hours and the grid it shows, whose value is every range in
// words and whose items are the ranges, each with its name and its place on the screen. What
// changes of it are announced is AccessibleReport's.

namespace dayrule_widget {

// Gives every DayruleWidget (and every class derived from it) its accessible interface. Safe to
// call again; the factory goes in once.
void InstallAccessibleFactory();

} // namespace dayrule_widget
