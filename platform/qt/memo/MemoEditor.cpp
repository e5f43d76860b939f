#include "platform/qt/memo/MemoEditor.h"

#include "platform/qt/memo/MemoLayout.h"

#include <QMimeData>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

namespace vcl {

TMemoEditor::TMemoEditor() {
    auto* doc = new QTextDocument(this);
    auto* layout = new TMemoLayout(doc);
    layout->setPaintDevice(viewport());
    doc->setDocumentLayout(layout);
    doc->setDefaultFont(font());
    setDocument(doc);
    QObject::connect(doc, &QTextDocument::contentsChange, this,
                     [this](int, int removed, int) { FRemoved += removed; });
}

void TMemoEditor::insertFromMimeData(const QMimeData* source) {
    // Qt 6.4 reads the first of the source's formats without asking whether there is one, and a
    // clipboard whose owner has gone offers none: it crashes there. Taking the text here never
    // goes that way, and a memo takes plain text only anyway.
    if (source == nullptr || isReadOnly()) return;
    const QString text = source->text();
    if (!text.isEmpty()) InsertText(text);
}

QMimeData* TMemoEditor::createMimeDataFromSelection() const {
    // Qt's own keeps a copy of the selection as a rich text document, many times the size of
    // the text, for as long as the selection is owned.
    QString text = textCursor().selectedText();
    for (QChar& c : text) {
        // As the document's plain text has them.
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
        if (c == QChar::Nbsp) c = u' ';
    }
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

void TMemoEditor::InsertText(const QString& text) {
    QTextCursor cursor = textCursor();
    const qsizetype selected = cursor.selectionEnd() - cursor.selectionStart();
    const qsizetype removed = FRemoved + selected;
    if (removed > kRemovedBudget && removed > 2 * qsizetype{document()->characterCount()}) {
        Rebuild();
        cursor = textCursor();
    }
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TMemoEditor::Rebuild() {
    // The same text and selection, without the history. Nobody outside hears of it, and the
    // blocks are laid out again only when they are needed.
    const QTextCursor old = textCursor();
    const int anchor = old.anchor();
    const int position = old.position();
    {
        const QSignalBlocker quiet(this);
        const TMemoLayout::Deferred deferred(
            *static_cast<TMemoLayout*>(document()->documentLayout()));
        document()->setPlainText(toPlainText());
    }
    QTextCursor cursor(document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    FRemoved = 0;
}

} // namespace vcl
