// Pasting into a memo and copying from it: the memo takes the plain text itself.

#include "MemoFixture.h"
#include "platform/qt/memo/MemoEditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTextCursor>

using namespace vcl;

namespace {

// Puts MIME data on the application's clipboard, pastes or copies through the memo's editor, and
// compares the memo's text or the clipboard with what is expected. The cases run in a fixed order:
// set the text, select, fill the clipboard, paste, then undo where the text changed. The last test
// goes through the same steps with enough text to exceed the editor's budget for removed text, and
// checks what the undo history still holds.
class MemoPasteTest : public vcl::testing::MemoFixture {
protected:
    std::string Text() const { return memo->Lines()->Text(); }

    // The anchor goes to `from` and the caret to `to`, both counted in characters with a line
    // break as one: in "09:00\n10:00", 6 to 11 is the second line.
    void Select(int from, int to) const {
        QTextCursor cursor = Editor().textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        Editor().setTextCursor(cursor);
    }

    // The clipboard takes ownership of `data`, so a caller must pass a new object each time and
    // not delete it.
    static void OnClipboard(QMimeData* data) { QGuiApplication::clipboard()->setMimeData(data); }
    static QMimeData* WithText(const char* text) {
        auto* data = new QMimeData;
        data->setText(QString::fromUtf8(text));
        return data;
    }
};

TEST_F(MemoPasteTest, PasteTakesThePlainTextOverTheSelection) {
    struct Case {
        const char* Name;
        const char* Before;
        int From, To;
        // A function rather than an object, so that the data is made only when its case runs and
        // goes straight to the clipboard that will own it.
        QMimeData* (*Clipboard)();
        const char* After;
    };
    const Case cases[] = {
        {"into an empty memo", "", 0, 0, [] { return WithText("10:00"); }, "10:00"},
        {"over the selection", "09:00\n10:00", 6, 11, [] { return WithText("11:00\n12:00"); },
         "09:00\n11:00\n12:00"},
        {"line breaks of another system", "", 0, 0, [] { return WithText("a\r\nb\r\n"); },
         "a\nb\n"},
        {"rich text as its text", "x", 1, 1,
         [] {
             auto* data = WithText("10:00");
             data->setHtml("<b>10:00</b>");
             return data;
         },
         "x10:00"},
        {"no text, an image", "09:00", 0, 5,
         [] {
             auto* data = new QMimeData;
             data->setImageData(QImage(4, 4, QImage::Format_RGB32));
             return data;
         },
         "09:00"},
        // A clipboard whose owner has gone offers no formats at all: Qt 6.4 crashes on it.
        {"no formats at all", "09:00", 0, 5, [] { return new QMimeData; }, "09:00"},
    };
    for (const Case& c : cases) {
        memo->Lines()->SetText(c.Before);
        Select(c.From, c.To);
        OnClipboard(c.Clipboard());
        Editor().paste();
        EXPECT_EQ(Text(), c.After) << c.Name;
        // A paste that left the text as it was gives nothing to take back, so undo is checked only
        // after a change.
        if (Text() != c.Before) {
            Editor().undo();
            EXPECT_EQ(Text(), c.Before) << c.Name << ": one undo takes the paste back";
        }
    }
}

TEST_F(MemoPasteTest, AReadOnlyMemoTakesNoPaste) {
    memo->Lines()->SetText("09:00");
    memo->SetReadOnly(true);
    OnClipboard(WithText("10:00"));
    Editor().paste();
    EXPECT_EQ(Text(), "09:00");
}

TEST_F(MemoPasteTest, CopyPutsThePlainTextOnTheClipboard) {
    memo->Lines()->SetText("09:00\n10:00\u00a0x");
    Editor().selectAll();
    Editor().copy();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->formats().join(u' ').toStdString(), "text/plain");
    // As the memo's text reads: line breaks, and a plain space for the no-break one.
    EXPECT_EQ(data->text().toStdString(), "09:00\n10:00 x");
}

TEST_F(MemoPasteTest, APasteAfterLargeRemovalsCanStillBeUndone) {
    // Removing this much text from the memo makes the next paste build the text afresh.
    const int lines = static_cast<int>(TMemoEditor::kRemovedBudget / 6) + 1000;
    std::string first, second;
    for (int i = 0; i < lines; ++i) {
        first += "10:00\n";
        second += "11:00\n";
    }
    OnClipboard(WithText(first.c_str()));
    Editor().paste();
    Editor().selectAll();
    OnClipboard(WithText("small"));
    Editor().paste();
    ASSERT_EQ(Text(), "small");

    // Selects "mall", so the "s" that stays shows that the selection still held its place.
    Select(1, 5);
    OnClipboard(WithText(second.c_str()));
    Editor().paste();
    EXPECT_EQ(Text(), "s" + second) << "the paste replaced the selection of the rebuilt text";
    Editor().undo();
    EXPECT_EQ(Text(), "small");
    EXPECT_FALSE(Editor().document()->isUndoAvailable())
        << "the history begins with the paste: the removed text is no longer kept";
}

} // namespace
