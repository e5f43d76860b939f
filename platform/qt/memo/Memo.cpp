#include "platform/qt/memo/Memo.h"

#include "platform/components/ClassBuilder.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/memo/MemoEditor.h"
#include "platform/text/Errors.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace vcl {

namespace {

QString Joined(const TStringList& list) {
    QStringList lines;
    lines.reserve(list.Count());
    for (const std::string& l : list.Lines()) lines.push_back(QString::fromStdString(l));
    return lines.join(QLatin1Char('\n'));
}

QString WithoutCarriageReturns(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

// The width a row of text may take: the layout's text width less the margins.
qreal RowWidth(const QPlainTextEdit& editor) {
    const QTextDocument* doc = editor.document();
    const qreal given = doc->documentLayout()->frameBoundingRect(nullptr).width();
    if (editor.lineWrapMode() == QPlainTextEdit::NoWrap || given <= 0)
        return std::numeric_limits<qreal>::infinity();
    return given - 2 * doc->documentMargin();
}

// Tells the lines that fit on one row for certain, so that they need not be laid out: they hold
// printable ASCII only, each character with a glyph of the font itself, and the row has room
// for one more than their characters at the width of the font's widest glyph.
class OneRow {
public:
    OneRow(const QFont& font, QPaintDevice* device, qreal width) : FWidth(width) {
        const QFontMetricsF metrics(font, device);
        FWidest = metrics.maxWidth();
        for (char16_t c = 0x20; c < 0x7F; ++c) FInFont[c] = metrics.inFont(QChar(c));
    }

    bool Fits(const QString& text) const {
        if (static_cast<qreal>(text.size() + 1) * FWidest > FWidth) return false;
        return std::all_of(text.begin(), text.end(),
                           [this](QChar c) { return c.unicode() < 0x80 && FInFont[c.unicode()]; });
    }

private:
    std::array<bool, 0x80> FInFont{};
    qreal FWidest = 0;
    qreal FWidth;
};

// The displayed rows of the document: each block gives one row per line of its layout.
std::vector<QString> DisplayedRows(QPlainTextEdit& editor) {
    QTextDocument* doc = editor.document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    const OneRow oneRow(doc->defaultFont(), editor.viewport(), RowWidth(editor));
    std::vector<QString> rows;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (oneRow.Fits(text)) {
            rows.push_back(text);
            continue;
        }
        // Asking for the block's rectangle lays it out at the current width.
        layout->blockBoundingRect(block);
        const QTextLayout* tl = block.layout();
        const int lines = tl ? tl->lineCount() : 0;
        if (lines == 0) {
            rows.push_back(text);
            continue;
        }
        for (int i = 0; i < lines; ++i) {
            const QTextLine line = tl->lineAt(i);
            rows.push_back(text.mid(line.textStart(), line.textLength()));
        }
    }
    // A last row that is empty is not counted.
    if (!rows.empty() && rows.back().isEmpty()) rows.pop_back();
    return rows;
}

} // namespace

// ---- TMemoLines ------------------------------------------------------------------------------

const std::vector<QString>& TMemoLines::Rows() const {
    FMemo->EnsureLayout();
    QPlainTextEdit& e = *FMemo->Editor();
    const int revision = e.document()->revision();
    const int width = e.viewport()->width();
    const int wrap = static_cast<int>(e.lineWrapMode());
    const QString font = e.document()->defaultFont().key();
    if (revision != FCache.Revision || width != FCache.Width || wrap != FCache.WrapMode ||
        font != FCache.Font) {
        FCache.Rows = DisplayedRows(e);
        FCache.Revision = revision;
        FCache.Width = width;
        FCache.WrapMode = wrap;
        FCache.Font = font;
    }
    return FCache.Rows;
}

int TMemoLines::Count() const {
    return static_cast<int>(Rows().size());
}

std::string TMemoLines::Strings(int index) const {
    const std::vector<QString>& rows = Rows();
    if (index < 0 || index >= static_cast<int>(rows.size())) return {};
    return rows[static_cast<std::size_t>(index)].toStdString();
}

void TMemoLines::Assign(const TStringList* source) {
    if (source == nullptr) throw EAssignError("Cannot assign a nil to the lines of a TMemo");
    FMemo->Editor()->setPlainText(Joined(*source));
}

void TMemoLines::Clear() {
    FMemo->Editor()->clear();
}

void TMemoLines::Add(std::string_view line) {
    QPlainTextEdit* e = FMemo->Editor();
    QString text = e->toPlainText();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    text += WithoutCarriageReturns(line);
    e->setPlainText(text);
}

std::string TMemoLines::Text() const {
    return FMemo->Editor()->toPlainText().toStdString();
}

void TMemoLines::SetText(std::string_view text) {
    FMemo->Editor()->setPlainText(WithoutCarriageReturns(text));
}

// ---- TMemo -----------------------------------------------------------------------------------

TMemo::TMemo(TComponent* owner) : TWinControl(owner, new TMemoEditor) {
    QPlainTextEdit* e = Editor();
    // Tab moves the focus on; Enter breaks the line.
    e->setTabChangesFocus(true);
    e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    e->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [this] {
        FStored.SetText(Editor()->toPlainText().toStdString());
        if (OnChange) OnChange(this);
    });
    SetParentColor(false);
    SetBounds(Left(), Top(), 185, 89);
}

TMemo::~TMemo() {
    // The text no longer needs mirroring once the memo goes.
    if (QWidget* w = Handle())
        QObject::disconnect(static_cast<QPlainTextEdit*>(w), nullptr, w, nullptr);
}

QPlainTextEdit* TMemo::Editor() const {
    return static_cast<QPlainTextEdit*>(Handle());
}

void TMemo::SetScrollBars(TScrollStyle v) {
    FScrollBars = v;
    const bool vertical = v == ssVertical || v == ssBoth;
    const bool horizontal = v == ssHorizontal || v == ssBoth;
    Editor()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Editor()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWordWrap(bool v) {
    FWordWrap = v;
    Editor()->setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

bool TMemo::ReadOnly() const {
    return Editor()->isReadOnly();
}
void TMemo::SetReadOnly(bool v) {
    Editor()->setReadOnly(v);
}

void TMemo::Loaded() {
    Editor()->setPlainText(Joined(FStored));
}

void TMemo::EnsureLayout() const {
    // A hidden window has not passed its size on to the text yet: do that now, so the rows are
    // the ones the memo will show. The scroll area places its viewport when it is resized, and
    // the text is laid out again when the viewport is.
    QPlainTextEdit* e = Editor();
    if (e->isVisible() || !e->testAttribute(Qt::WA_PendingResizeEvent)) return;
    e->ensurePolished();
    QResizeEvent area(e->size(), QSize());
    QCoreApplication::sendEvent(e, &area);
    QWidget* viewport = e->viewport();
    QResizeEvent text(viewport->size(), QSize());
    QCoreApplication::sendEvent(viewport, &text);
}

// A memo has a colour of its own, the window colour, rather than its parent's.
const TClassInfo& TMemo::StaticClassInfo() {
    using T = TMemo;
    static const TClassInfo info =
        TClassBuilder("TMemo", &TWinControl::StaticClassInfo())
            .Creates<TMemo>()
            .Publish({"Align", "Color", "Font"})
            .Default("Color", static_cast<long long>(clWindow))
            .Add(props::Strings("Lines", &T::StoredLines))
            .Publish({"ParentColor", "ParentFont"})
            .Default("ParentColor", false)
            .Add(props::Boolean("ReadOnly", &T::ReadOnly, &T::SetReadOnly), false)
            .Add(
                props::Enum("ScrollBars", &T::ScrollBars, &T::SetScrollBars,
                            {{"ssNone", 0}, {"ssHorizontal", 1}, {"ssVertical", 2}, {"ssBoth", 3}}),
                0LL)
            .Publish({"TabOrder", "Visible"})
            .Add(props::Boolean("WordWrap", &T::WordWrap, &T::SetWordWrap), true)
            .Add(props::Event("OnChange", &T::OnChange))
            .Build();
    return info;
}
const TClassInfo& TMemo::ClassInfo() const {
    return StaticClassInfo();
}

} // namespace vcl
