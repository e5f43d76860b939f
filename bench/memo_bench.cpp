// Laying out one long line in a memo of the demo's size and font, until its rows are known.
//
// The memo's own layout against the peer a user would write, a QPlainTextEdit wrapping at word
// boundaries (Qt's default, and the memo before it laid long lines out itself), and against the
// floor, one QTextLayout of the same text broken anywhere at the same width. The line has no break
// opportunity: digits, as a pasted column of figures without its line breaks. The peer's time
// grows with the square of the length, so it runs to 64 KiB only. Items are characters.
//
// And edits among long lines, each until the memo has painted: a paste of many long lines against
// a paste of as many characters in short lines (a memo need lay out only the lines it shows), and
// a character typed at the end of a long line with another long line right below it on the screen
// against the same with a short line below (the line below need not be laid out again).

#include "bench/Main.h"
#include "platform/qt/Application.h"
#include "platform/qt/Form.h"
#include "platform/qt/memo/Memo.h"
#include "platform/qt/memo/MemoEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

using namespace vcl;

namespace {

constexpr int kWidth = 288;
constexpr int kHeight = 171;

QString Digits(int64_t length) {
    QString text;
    text.reserve(length);
    while (text.size() < length) text += QStringLiteral("0123456789");
    text.truncate(length);
    return text;
}

// A memo as the demo has it: its size, scroll bar and font, on a shown form.
struct DemoMemo {
    TForm Form{nullptr};
    TMemo* Memo = new TMemo(&Form);

    DemoMemo() {
        Form.SetBounds(0, 0, 400, 300);
        Memo->SetParent(&Form);
        Memo->SetBounds(10, 10, kWidth, kHeight);
        Memo->SetScrollBars(ssVertical);
        Memo->Font()->SetName("Arial");
        Memo->Font()->SetHeight(-15);
        Memo->Font()->SetStyle(fsBold);
        Form.Show();
        Application.ProcessMessages();
    }

    QPlainTextEdit& Editor() const { return *Memo->Editor(); }
    qreal RowWidth() const {
        return Editor().viewport()->width() - 2 * Editor().document()->documentMargin();
    }
};

void Ours(benchmark::State& state) {
    const DemoMemo demo;
    const std::string text = Digits(state.range(0)).toStdString();
    for (auto _ : state) {
        demo.Memo->Lines()->SetText(text);
        benchmark::DoNotOptimize(demo.Memo->Lines()->Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Peer(benchmark::State& state) {
    const DemoMemo demo;
    QPlainTextEdit edit;
    edit.setFont(demo.Editor().font());
    edit.resize(demo.Editor().size());
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit.show();
    Application.ProcessMessages();
    const QString text = Digits(state.range(0));
    for (auto _ : state) {
        edit.setPlainText(text);
        const QTextBlock block = edit.document()->firstBlock();
        edit.document()->documentLayout()->blockBoundingRect(block);
        benchmark::DoNotOptimize(block.layout()->lineCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Floor(benchmark::State& state) {
    const DemoMemo demo;
    const QFont font = demo.Editor().document()->defaultFont();
    const qreal width = demo.RowWidth();
    const QString text = Digits(state.range(0));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    for (auto _ : state) {
        QTextLayout layout(text, font, demo.Editor().viewport());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        benchmark::DoNotOptimize(layout.lineCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Many lines of `length` characters each, `total` characters in all.
QString Lines(int64_t total, int length, bool digits) {
    const QString line = (digits ? Digits(length) : QStringLiteral("09:00")) + u'\n';
    QString text;
    text.reserve(total + line.size());
    while (text.size() < total) text += line;
    return text;
}

void Paste(benchmark::State& state, bool longLines) {
    const DemoMemo demo;
    auto& editor = static_cast<TMemoEditor&>(demo.Editor());
    const QString text = Lines(state.range(0), 600, longLines);
    for (auto _ : state) {
        state.PauseTiming();
        demo.Memo->Lines()->SetText("");
        Application.ProcessMessages();
        state.ResumeTiming();
        editor.InsertText(text);
        Application.ProcessMessages();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PasteLongLines(benchmark::State& state) {
    Paste(state, true);
}
void PasteShortLines(benchmark::State& state) {
    Paste(state, false);
}

// A character typed in the last row of a long line of state.range(0) characters, the line below
// it on the screen: another as long, or a short one. The character is taken away again, outside
// the measured time.
void TypeAbove(benchmark::State& state, bool longBelow) {
    const DemoMemo demo;
    QPlainTextEdit& editor = demo.Editor();
    const QString line = Digits(state.range(0));
    editor.setPlainText(line + u'\n' + (longBelow ? line : QStringLiteral("09:00")));
    Application.ProcessMessages();
    const QTextBlock first = editor.document()->firstBlock();
    editor.verticalScrollBar()->setValue(first.layout()->lineCount() - 3);
    QTextCursor at(editor.document());
    at.setPosition(static_cast<int>(state.range(0)) - 5);
    editor.setTextCursor(at);
    Application.ProcessMessages();
    for (auto _ : state) {
        editor.insertPlainText(QStringLiteral("1"));
        Application.ProcessMessages();
        state.PauseTiming();
        editor.textCursor().deletePreviousChar();
        Application.ProcessMessages();
        state.ResumeTiming();
    }
}

void TypeAboveALongLine(benchmark::State& state) {
    TypeAbove(state, true);
}
void TypeAboveAShortLine(benchmark::State& state) {
    TypeAbove(state, false);
}

} // namespace

BENCHMARK(Ours)->RangeMultiplier(4)->Range(16 << 10, 4 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(Peer)->RangeMultiplier(4)->Range(16 << 10, 64 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(Floor)->RangeMultiplier(4)->Range(16 << 10, 4 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(PasteLongLines)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(PasteShortLines)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(TypeAboveALongLine)->Arg(256 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(TypeAboveAShortLine)->Arg(256 << 10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // No display is needed: the offscreen platform lays text out as a screen would.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Application.Initialize();
    const int status = vcl::bench::RunBenchmarks(argc, argv);
    Application.Shutdown();
    return status;
}
