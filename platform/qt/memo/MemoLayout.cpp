#include "platform/qt/memo/MemoLayout.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <climits>
#include <cmath>
#include <vector>

namespace vcl {

namespace {

// A space that a row may end at: Qt's rows end before spaces, except the non-breaking ones.
bool BreakableSpace(QChar c) {
    return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

// Whether some run of the text is longer than kLongRun without a breakable space. Such a line may
// still have other break opportunities (between ideographs, after a hyphen); laying it out row by
// row is then merely not needed.
bool HasLongRun(const QString& text) {
    int run = 0;
    for (QChar c : text) {
        run = BreakableSpace(c) ? 0 : run + 1;
        if (run > TMemoLayout::kLongRun) return true;
    }
    return false;
}

// Where Qt's search for the end of a row stops, in increasing order: the break opportunities
// (after spaces, which a row takes as far as they go) and the end of the text.
std::vector<int> Stops(const QString& text) {
    std::vector<int> stops;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary())
        stops.push_back(static_cast<int>(at));
    return stops;
}

} // namespace

bool TMemoLayout::LaysOut(const QTextBlock& block) const {
    return document()->defaultTextOption().wrapMode() ==
               QTextOption::WrapAtWordBoundaryOrAnywhere &&
           block.length() > kLongRun && HasLongRun(block.text());
}

QRectF TMemoLayout::blockBoundingRect(const QTextBlock& block) const {
    // Qt lays a block out when asked for its rectangle; lay ours out first.
    if (block.isValid() && block.layout()->lineCount() == 0 && LaysOut(block))
        const_cast<TMemoLayout*>(this)->LayOut(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void TMemoLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    QTextDocument* doc = document();
    const QTextBlock first = doc->findBlock(from);
    QTextBlock last = doc->findBlock(from + charsAdded);
    if (!last.isValid()) last = doc->lastBlock();
    std::vector<QTextBlock> ours;
    for (QTextBlock b = first; b.isValid() && !FDeferred; b = b.next()) {
        if (LaysOut(b)) ours.push_back(b);
        if (b == last) break;
    }
    if (ours.empty() && !FDeferred) {
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        return;
    }
    // Qt lays a change within one block out at once, its own way. Told that the change reaches
    // into the next block (or past the end, where there is no block), it only drops the layouts
    // of the blocks in between and takes its account of the blocks and their lines.
    const QTextBlock after = last.next();
    const int end = after.isValid() ? after.position() + 1 : doc->characterCount() + 1;
    QPlainTextDocumentLayout::documentChanged(from, 0, end - from);
    // Qt may have asked for some of them again meanwhile (to repaint), and so laid them out.
    for (const QTextBlock& b : ours)
        if (b.layout()->lineCount() == 0) LayOut(b);
}

void TMemoLayout::LayOut(const QTextBlock& block) {
    QTextDocument* doc = document();
    const QString text = block.text();
    const std::vector<int> stops = Stops(text);
    QTextOption words = doc->defaultTextOption();
    // Qt works out a direction left open from the text each time it asks for it (to place the
    // cursor, say); for a long line that is worked out once here, in the same way.
    if (words.textDirection() == Qt::LayoutDirectionAuto)
        words.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    QTextOption anywhere = words;
    anywhere.setWrapMode(QTextOption::WrapAnywhere);
    // The rows' width as Qt's layout has it: the text width it was given, less the margins.
    const qreal margin = doc->documentMargin();
    const qreal given = frameBoundingRect(nullptr).width();
    const qreal width = (given > 0 ? given : qreal{INT_MAX}) - 2 * margin;

    QTextLayout* tl = block.layout();
    tl->setTextOption(words);
    tl->beginLayout();
    qreal height = 0;
    std::size_t next = 0;
    for (QTextLine line = tl->createLine(); line.isValid(); line = tl->createLine()) {
        const int start = line.textStart();
        while (next < stops.size() && stops[next] <= start) ++next;
        const int runEnd = next < stops.size() ? stops[next] : static_cast<int>(text.size());
        line.setLeadingIncluded(true);
        if (runEnd - start > kLongRun) {
            tl->setTextOption(anywhere);
            line.setLineWidth(width);
            tl->setTextOption(words);
            // The run ends within the row: Qt breaks such a row at a word boundary.
            if (line.textStart() + line.textLength() >= runEnd) line.setLineWidth(width);
        } else {
            line.setLineWidth(width);
        }
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0) height += std::ceil(line.leading());
    }
    tl->endLayout();

    const int lines = doc->lineCount();
    QTextBlock counted = block;
    counted.setLineCount(counted.isVisible() ? tl->lineCount() : 0);
    if (doc->lineCount() != lines) emit documentSizeChanged(documentSize());
}

} // namespace vcl
