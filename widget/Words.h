#pragma once
// What the widget shows and says in the application's language: every user-visible text of the
// widget is translated here or in DayruleResult::message(), in the contexts "DayruleWidget" and
// "DayruleResult" of the catalogue in widget/translations/.

#include "Dayrule/RulerWords.h"

#include <QString>

namespace dayrule_widget {

// The ruler's words in the language of the installed translators, with the user's time
// separator for the hour labels, so that they read as the stored texts do.
vcl::TRulerWords TranslatedWords();
// The accessible name of a ruler whose widget has none of its own.
QString AccessibleName();

} // namespace dayrule_widget
