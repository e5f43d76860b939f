#pragma once
// TMemoLayout: the memo's text layout. It wraps exactly as Qt's plain text layout does at word
// boundaries (breaking a word only where it is wider than a row), but in time linear in the
// length of a line.
//
// Qt finds where a row ends by scanning on to the next break opportunity, even far past the
// row's width, and breaks anywhere only once that scan has ended. A row inside a long run
// without break opportunities so costs the rest of the run, and a long line of such text takes
// time with the square of its length (minutes for a megabyte). Lines with a long run are laid out
// here instead, row by row: a row that begins in a long run is broken anywhere, as Qt would
// break it, and laid out at word boundaries again if it reaches the run's end. Other lines keep
// Qt's own layout.

#include <QPlainTextDocumentLayout>
#include <cstdint>

namespace vcl {

class TMemoLayout : public QPlainTextDocumentLayout {
public:
    // A run of more characters than this without a place to break is laid out here.
    static constexpr int kLongRun = 256;

    explicit TMemoLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // The rows this layout has laid out itself since it was made (those of lines with a long
    // run): a count of its work, for tests and benchmarks.
    std::uint64_t RowsLaidOut() const { return FRowsLaidOut; }

    // While one lives, changes of the text only drop the layouts of the blocks they touch, also
    // of a single one; the blocks are laid out when next needed.
    class Deferred {
    public:
        explicit Deferred(TMemoLayout& layout) : FLayout(layout) { FLayout.FDeferred = true; }
        ~Deferred() { FLayout.FDeferred = false; }
        Deferred(const Deferred&) = delete;
        Deferred& operator=(const Deferred&) = delete;

    private:
        TMemoLayout& FLayout;
    };

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    bool LaysOut(const QTextBlock& block) const;
    void LayOut(const QTextBlock& block);
    void ChangedWithin(QTextBlock block);

    bool FDeferred = false;
    // The block count as Qt's layout last took it, which decides whether Qt would lay a change
    // out at once (one block changed, none added or removed).
    int FBlockCount = 1;
    std::uint64_t FRowsLaidOut = 0;
};

} // namespace vcl
