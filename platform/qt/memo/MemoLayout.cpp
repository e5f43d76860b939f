#include "platform/qt/memo/MemoLayout.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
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
    if (!first.isValid()) {
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        return;
    }
    // The blocks the change left behind: from the one it begins in to the one its last added
    // character is in. (Qt takes a removal to reach as far beyond the change as it removed, and
    // so drops the rows of lines the change did not touch, which the next paint lays out again.)
    QTextBlock last = doc->findBlock(std::max(from, from + charsAdded - 1));
    if (!last.isValid()) last = doc->lastBlock();
    bool ours = FDeferred;
    for (QTextBlock b = first; b.isValid() && !ours; b = b.next()) {
        ours = LaysOut(b);
        if (b == last) break;
    }
    const int blocks = std::exchange(FBlockCount, doc->blockCount());
    // Qt lays a change within one block out at once, its own way; one of ours is laid out here.
    if (ours && first == last && doc->blockCount() == blocks) {
        ChangedWithin(first);
        return;
    }
    // Told of the blocks from the first changed to the last, Qt lays one of its own out at once or
    // drops the layouts of several, and takes its account of the blocks and their lines. Ours
    // among them are laid out when they are next asked for, as Qt lays out its own: a change
    // costs the rows of what is then shown, not of every long line it brought.
    QPlainTextDocumentLayout::documentChanged(from, 0, last.position() + last.length() - from);
}

// As Qt does for a change within one of its blocks: the block is laid out at once (only dropped
// while deferred), and the views repaint it, or everything when its height changed.
void TMemoLayout::ChangedWithin(QTextBlock block) {
    QTextLayout* tl = block.layout();
    const qreal before = tl->lineCount() > 0 ? tl->boundingRect().height() : -1;
    if (FDeferred) {
        block.clearLayout();
    } else {
        LayOut(block);
        if (tl->boundingRect().height() == before) {
            emit updateBlock(block);
            return;
        }
    }
    emit update(QRectF(0., -document()->documentMargin(), 1000000000., 1000000000.));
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
    FRowsLaidOut += static_cast<std::uint64_t>(tl->lineCount());

    const int lines = doc->lineCount();
    QTextBlock counted = block;
    counted.setLineCount(counted.isVisible() ? tl->lineCount() : 0);
    if (doc->lineCount() != lines) emit documentSizeChanged(documentSize());
}

} // namespace vcl
