/*
 * Ties the process-wide vcl::Application to GoogleTest: tests start and pump it on demand, a
 * global environment shuts it down after the last test, and two helpers work out wrapped rows for
 * comparison.
 */
#include "support/QtTesting.h"

#include "platform/text/FormatSettings.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <cstdlib>
#include <gtest/gtest.h>

namespace vcl::testing {

void EnsureApplication() {
    // The tests never open a real window, whatever the environment says.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    vcl::Application.Initialize();
    vcl::ResetFormatSettings();
}

void Pump() {
    for (int i = 0; i < 3; ++i) vcl::Application.ProcessMessages();
}

std::vector<std::string> WrapAtWords(const QFont& font, double width, const std::string& line) {
    const QFontMetricsF metrics(font);
    const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '));
    std::vector<std::string> rows;
    QString row;
    for (const QString& word : words) {
        const QString longer = row.isEmpty() ? word : row + QLatin1Char(' ') + word;
        // An empty row takes its word however wide, so no blank row precedes an overlong word. The
        // breaking blank is not measured: at 10 a character and width 50, "ab cd ef" gives "ab cd
        // " and "ef".
        if (!row.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            rows.push_back((row + QLatin1Char(' ')).toStdString());
            row = word;
        } else {
            row = longer;
        }
    }
    // The last row ends without a blank; an empty line still yields one empty row.
    rows.push_back(row.toStdString());
    return rows;
}

double RowWidth(const QPlainTextEdit& editor) {
    return editor.viewport()->width() - 2 * editor.document()->documentMargin();
}

namespace {
// Closes the display before the program's statics go, while Qt is still whole.
class QtEnvironment : public ::testing::Environment {
public:
    void TearDown() override { vcl::Application.Shutdown(); }
};
// GoogleTest owns and deletes the environment.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);
} // namespace

} // namespace vcl::testing
