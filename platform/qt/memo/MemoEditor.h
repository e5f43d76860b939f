#pragma once
// The memo's edit box: a QPlainTextEdit that inserts pasted and dropped text itself, keeps the
// memory its undo history takes bounded, and lays its text out with TMemoLayout.

#include <QPlainTextEdit>

namespace vcl {

class TMemoEditor : public QPlainTextEdit {
public:
    // Qt's text keeps every character removed from it, for its undo history, until the whole
    // text is replaced; clearing the history frees none of it. Before a paste that would leave
    // more removed characters than this, and more than twice the length of the text, the text is
    // built afresh: the history then begins with the paste, which can be undone. A text so takes
    // at most a few times the memory of what it shows, and building it afresh now and then costs
    // little more than the edits themselves.
    static constexpr qsizetype kRemovedBudget = qsizetype{1} << 20;

    TMemoEditor();

    // Inserts plain text at the cursor, over the selection, as one undo step.
    void InsertText(const QString& text);

protected:
    // Ctrl+V, Shift+Insert, the context menu, the middle button and drops all come here.
    void insertFromMimeData(const QMimeData* source) override;
    // What Copy, Cut and a selection put on the clipboard: the plain text only.
    QMimeData* createMimeDataFromSelection() const override;

private:
    void Rebuild();

    // Characters removed since the text was built (or put back by undoing a removal).
    qsizetype FRemoved = 0;
};

} // namespace vcl
