// The memo wraps as Qt's plain text layout does at word boundaries, also in lines with long runs
// that it lays out row by row itself.

#include "MemoFixture.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

using namespace vcl;

namespace {

using Rows = std::vector<std::string>;

// Rows of a line and where the first character of each stands: at the left of the row, or at
// its right in a right-to-left line.
struct Placed {
    Rows Texts;
    std::vector<qreal> Starts;
};

std::string Times(int n, const std::string& s) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

class MemoWrapTest : public vcl::testing::MemoFixture {
protected:
    void SetUp() override {
        MemoFixture::SetUp();
        UseDemoFont();
    }

    // The rows Qt's own layout gives one line, and where each begins: word boundaries, or
    // anywhere within a word wider than the row, at the memo's row width and in its font.
    Placed QtRows(const std::string& utf8) const {
        const QString text = QString::fromStdString(utf8);
        QTextLayout layout(text, Editor().document()->defaultFont(), Editor().viewport());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        const qreal margin = Editor().document()->documentMargin();
        const qreal width = vcl::testing::RowWidth(Editor());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(margin, 0));
        }
        layout.endLayout();
        return RowsOf(layout, text);
    }

    // The rows of the memo's first line as its layout has them.
    Placed MemoRows() const {
        const QTextBlock block = Editor().document()->firstBlock();
        Editor().document()->documentLayout()->blockBoundingRect(block);
        return RowsOf(*block.layout(), block.text());
    }

    static Placed RowsOf(const QTextLayout& layout, const QString& text) {
        Placed rows;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            rows.Texts.push_back(text.mid(line.textStart(), line.textLength()).toStdString());
            rows.Starts.push_back(line.cursorToX(line.textStart()));
        }
        return rows;
    }
};

struct LineCase {
    const char* Name;
    std::string Text;
};

const std::vector<LineCase>& Lines() {
    static const std::vector<LineCase> cases = {
        {"words", Times(40, "10:15 ")},
        {"a run of 300", std::string(300, 'x')},
        {"a run of 1500", std::string(1500, 'x')},
        {"words, a run, words", "start here " + std::string(700, 'y') + " and the end of it"},
        {"runs apart by spaces", std::string(600, 'x') + "   " + std::string(600, 'z')},
        {"no-break spaces", Times(300, "a\u00a0")},
        {"ideographs", Times(400, "\u6642")},
        {"right to left", Times(410, "\u05d0") + " abc"},
        {"digits only", std::string(500, '7')},
        {"hyphens", Times(60, "0123456789-")},
        {"an address", "http://example.com/" + std::string(400, 'a') + "/b?c=d e"},
        {"a run that fits after words", Times(5, "ab ") + std::string(270, 'q') + " r"},
        // Rows of a wide memo hold a whole long run and go on after it.
        {"a run within a row", std::string(300, 'i') + " " + Times(200, "words ")},
    };
    return cases;
}

TEST_F(MemoWrapTest, RowsAreQtsWordBoundaryRows) {
    for (const LineCase& c : Lines()) {
        memo->Lines()->SetText(c.Text);
        const Placed expected = QtRows(c.Text);
        EXPECT_EQ(Displayed(), expected.Texts) << c.Name;
        // Placed alike: a right-to-left line begins at the right.
        const Placed shown = MemoRows();
        EXPECT_EQ(shown.Texts, expected.Texts) << c.Name;
        EXPECT_EQ(shown.Starts, expected.Starts) << c.Name;
        // The scroll bar counts the same rows.
        EXPECT_EQ(Editor().document()->lineCount(), static_cast<int>(expected.Texts.size()))
            << c.Name;
    }
}

// Rows stand apart as in Qt's own plain text editor of the same size and font, also those of a
// line the memo lays out itself: the demo's font has a leading of a fraction of a pixel.
TEST_F(MemoWrapTest, RowsStandApartAsInQtsPlainTextEdit) {
    const QString text = QString::fromStdString("start " + std::string(700, 'y') + " end");
    memo->Lines()->SetText(text.toStdString());
    QPlainTextEdit qt;
    qt.setAttribute(Qt::WA_DontShowOnScreen);
    qt.setFont(Editor().font());
    qt.document()->setDefaultFont(Editor().document()->defaultFont());
    qt.setFrameShape(Editor().frameShape());
    qt.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    qt.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qt.resize(Editor().size());
    qt.show();
    qt.setPlainText(text);
    vcl::testing::Pump();
    const QTextBlock mine = Editor().document()->firstBlock(), theirs = qt.document()->firstBlock();
    const QRectF bounds = Editor().document()->documentLayout()->blockBoundingRect(mine);
    const QRectF expected = qt.document()->documentLayout()->blockBoundingRect(theirs);
    ASSERT_GT(theirs.layout()->lineCount(), 2);
    ASSERT_EQ(mine.layout()->lineCount(), theirs.layout()->lineCount());
    for (int i = 0; i < theirs.layout()->lineCount(); ++i)
        EXPECT_EQ(mine.layout()->lineAt(i).position().y(), theirs.layout()->lineAt(i).position().y())
            << "row " << i;
    EXPECT_EQ(bounds.height(), expected.height());
}

TEST_F(MemoWrapTest, RowsOfAWideMemoAreQtsWordBoundaryRows) {
    memo->Font()->SetHeight(-8);
    form->SetBounds(0, 0, 3100, 300);
    memo->SetBounds(10, 10, 3000, 171);
    vcl::testing::Pump();
    for (const LineCase& c : Lines()) {
        memo->Lines()->SetText(c.Text);
        EXPECT_EQ(Displayed(), QtRows(c.Text).Texts) << c.Name;
    }
}

TEST_F(MemoWrapTest, AnEditInALongLineLaysItOutAgain) {
    const std::string before = "start " + std::string(900, 'x');
    memo->Lines()->SetText(before);
    ASSERT_EQ(Displayed(), QtRows(before).Texts);
    // Typing within the run, and then a space that splits it.
    QTextCursor cursor = Editor().textCursor();
    cursor.setPosition(400);
    cursor.insertText("ab");
    const std::string typed = before.substr(0, 400) + "ab" + before.substr(400);
    EXPECT_EQ(Displayed(), QtRows(typed).Texts);
    cursor.setPosition(700);
    cursor.insertText(" ");
    const std::string split = typed.substr(0, 700) + " " + typed.substr(700);
    EXPECT_EQ(Displayed(), QtRows(split).Texts);
    EXPECT_EQ(Editor().document()->lineCount(), static_cast<int>(QtRows(split).Texts.size()));
}

TEST_F(MemoWrapTest, ANarrowerMemoLaysTheLongLineOutAgain) {
    const std::string text = "words first " + std::string(1200, 'w') + " last";
    memo->Lines()->SetText(text);
    ASSERT_EQ(Displayed(), QtRows(text).Texts);
    memo->SetBounds(10, 10, 170, 171);
    vcl::testing::Pump();
    const Rows narrow = QtRows(text).Texts;
    EXPECT_EQ(Displayed(), narrow);
    EXPECT_GT(narrow.size(), 20u) << "the row width did change";
}

TEST_F(MemoWrapTest, LinesBesideALongOneKeepTheirRows) {
    // The first and last lines are laid out by Qt itself, the middle one by the memo.
    const std::string words = Times(12, "word ");
    const std::string run(800, 'r');
    memo->Lines()->SetText(words + "\n" + run + "\n" + words);
    Rows expected = QtRows(words).Texts;
    const Rows middle = QtRows(run).Texts;
    expected.insert(expected.end(), middle.begin(), middle.end());
    const Rows last = QtRows(words).Texts;
    expected.insert(expected.end(), last.begin(), last.end());
    EXPECT_EQ(Displayed(), expected);
    EXPECT_EQ(Editor().document()->lineCount(), static_cast<int>(expected.size()));
}

} // namespace
