// How much the memo lays out for an edit: of the lines it lays out itself (those with a long run),
// an edit costs the rows of those it changed that are then shown, never the rows of a line whose
// text stayed, however long. Counted, not timed.
//
// The demo's memo: 288 x 171 pixels, its font, 9 rows on the screen; a line of 600 digits takes
// about 20 rows.

#include "MemoFixture.h"
#include "MemoReplay.h"
#include "platform/qt/memo/MemoLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

using namespace vcl;
using vcl::testing::MemoReplay;

namespace {

class MemoLayoutWork : public vcl::testing::MemoFixture {
protected:
    void SetUp() override {
        MemoFixture::SetUp();
        UseDemoFont();
    }

    const TMemoLayout& Layout() const {
        return *static_cast<const TMemoLayout*>(Editor().document()->documentLayout());
    }
    // The rows the memo's own layout laid out for `edit` and the paints after it.
    template <class F> std::uint64_t RowsFor(F&& edit) {
        const std::uint64_t before = Layout().RowsLaidOut();
        edit();
        vcl::testing::Pump();
        return Layout().RowsLaidOut() - before;
    }
    void Select(int from, int to) const {
        QTextCursor c = Editor().textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        Editor().setTextCursor(c);
    }
    QTextBlock Line(int i) const { return Editor().document()->findBlockByNumber(i); }
    static QString Digits(int n) { return QString(n, u'7'); }
};

// 200 lines of 600 digits, some 4,000 rows, pasted at once: the memo lays out the few the screen
// shows and those Qt measures about it (at most two screens below the top line and one above the
// caret, some 27 rows: at most four of these lines), not all of them.
TEST_F(MemoLayoutWork, APasteOfManyLongLinesLaysOutOnlyThoseAboutTheScreen) {
    QString lines;
    for (int i = 0; i < 200; ++i) lines += Digits(600) + "\n";
    MemoReplay replay(*memo, 0, {});
    const std::uint64_t rows = RowsFor([&] { replay.Paste(lines); });
    const int perLine = Line(0).layout()->lineCount();
    ASSERT_GT(perLine, 10);
    EXPECT_LE(rows, 4u * static_cast<std::uint64_t>(perLine));
}

// Typing in the last row of one long line, with another right below it on the screen: the edited
// line is laid out again, the one below keeps its rows.
TEST_F(MemoLayoutWork, AnEditInALongLineLaysOutThatLineOnly) {
    const int length = 4000;
    memo->Lines()->SetText((Digits(length) + "\n" + Digits(length)).toStdString());
    vcl::testing::Pump();
    Editor().verticalScrollBar()->setValue(Line(0).layout()->lineCount() - 3);
    Select(length - 5, length - 5);
    vcl::testing::Pump();
    ASSERT_EQ(Editor().cursorForPosition(QPoint(0, Editor().viewport()->height() - 1)).block(),
              Line(1))
        << "the second line is on the screen";
    const std::uint64_t rows = RowsFor([&] { Editor().insertPlainText("1"); });
    EXPECT_EQ(rows, static_cast<std::uint64_t>(Line(0).layout()->lineCount()));
}

// Removing the end of a short line above a long one on the screen: Qt's own layout lays the short
// line out, and the memo lays out nothing.
TEST_F(MemoLayoutWork, ARemovalInAShortLineLaysOutNoLineBelowIt) {
    memo->Lines()->SetText(("09:00 and more\n" + Digits(4000)).toStdString());
    vcl::testing::Pump();
    ASSERT_GT(Line(1).layout()->lineCount(), 0) << "the long line is on the screen";
    Select(5, 14);
    EXPECT_EQ(RowsFor([&] { Editor().textCursor().removeSelectedText(); }), 0u);
}

// Seeded replays of a user's actions (MemoReplay.h). After every action but those that change
// the width or the wrapping, the rows the memo laid out are at most the rows of the long lines
// that the action changed or that had no rows before it: a line the action left alone is never
// laid out again.
TEST_F(MemoLayoutWork, AReplayLaysOutNoLineTheActionLeftAlone) {
    // The long lines that have rows, by the layout that holds them: a line keeps its layout
    // object for as long as it exists.
    auto laidOut = [&] {
        std::set<const QTextLayout*> lines;
        for (QTextBlock b = Editor().document()->begin(); b.isValid(); b = b.next())
            if (b.length() > TMemoLayout::kLongRun && b.layout()->lineCount() > 0)
                lines.insert(b.layout());
        return lines;
    };
    // What the action changed, as the document says: [from, to) of its text afterwards.
    std::vector<std::pair<int, int>> changed;
    QObject::connect(Editor().document(), &QTextDocument::contentsChange,
                     [&](int from, int, int added) { changed.emplace_back(from, from + added); });
    auto touched = [&](const QTextBlock& b) {
        return std::any_of(changed.begin(), changed.end(), [&](const auto& c) {
            return b.position() <= c.second && c.first < b.position() + b.length();
        });
    };
    for (const unsigned seed : {1u, 2u, 3u}) {
        memo->Lines()->SetText("Start Time(s)");
        memo->SetBounds(10, 10, 288, 171);
        memo->SetWordWrap(true);
        Editor().document()->clearUndoRedoStacks();
        vcl::testing::Pump();
        MemoReplay replay(*memo, seed, {3000, 300});
        replay.Run(200, [&](char action, const std::function<void()>& act) {
            if (MemoReplay::Reflows(action)) return act();
            const std::set<const QTextLayout*> before = laidOut();
            changed.clear();
            const std::uint64_t rows = RowsFor(act);
            std::uint64_t allowed = 0;
            for (QTextBlock b = Editor().document()->begin(); b.isValid(); b = b.next())
                if (b.length() > TMemoLayout::kLongRun && (!before.count(b.layout()) || touched(b)))
                    allowed += static_cast<std::uint64_t>(b.layout()->lineCount());
            EXPECT_LE(rows, allowed) << "seed " << seed << ", after " << replay.Log() << action;
        });
    }
}

} // namespace
