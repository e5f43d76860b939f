#pragma once
// A seeded replay of what a user does in a memo: typing, pastes (a long line without a break
// opportunity, many short lines, a short text), removals, undo and redo, moves of the caret
// (keys, pages, a click's place), wraps and resizes, each one edit at most, with the event loop
// run after each as a window's would. The same seed gives the same actions, so a state that one
// replay reached can be reached again; Log() names the actions taken, one letter each.

#include "platform/qt/memo/Memo.h"
#include "platform/qt/memo/MemoEditor.h"
#include "support/QtTesting.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <functional>
#include <random>
#include <string>

namespace vcl::testing {

class MemoReplay {
public:
    // The sizes of what the replay pastes: a long line of digits (no break opportunity) and a
    // number of short lines.
    struct Sizes {
        int LongLine = 20'000;
        int ShortLines = 2'000;
    };

    MemoReplay(TMemo& memo, unsigned seed, Sizes sizes)
        : FMemo(memo), FRandom(seed), FSizes(sizes) {}

    // Each action with the paints after it, inside `around` (which calls it once).
    using Around = std::function<void(char action, const std::function<void()>& act)>;
    void Run(int actions, const Around& around = {}) {
        for (int i = 0; i < actions; ++i) {
            const char action = Next();
            const auto act = [&] {
                Do(action);
                Pump();
            };
            if (around)
                around(action, act);
            else
                act();
            FLog += action;
        }
    }

    // The actions that change the memo's width or wrapping, and so lay out everything again.
    static bool Reflows(char action) { return action == 'w' || action == 's'; }

    // A paste at the caret, as Ctrl+V gives it.
    void Paste(const QString& text) { Editor().InsertText(text); }

    static QString ShortLines(int count) {
        QString text;
        text.reserve(count * 6);
        for (int i = 0; i < count; ++i) text += QStringLiteral("09:00\n");
        return text;
    }

    const std::string& Log() const { return FLog; }

private:
    TMemoEditor& Editor() const { return static_cast<TMemoEditor&>(*FMemo.Editor()); }

    int Pick(int n) { return static_cast<int>(FRandom() % static_cast<unsigned>(n)); }

    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QCoreApplication::sendEvent(&Editor(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QCoreApplication::sendEvent(&Editor(), &release);
    }

    // The next action, one letter: t type, L paste a long line, P paste short lines, p paste a
    // short text, b Backspace, d remove the selection or a line, u undo, r redo, k a move key, m
    // move the caret, w wrap or not, s resize.
    char Next() {
        static constexpr char kActions[] = "ttLPpbduurkmmws";
        return kActions[Pick(static_cast<int>(sizeof kActions) - 1)];
    }

    void Do(char action) {
        switch (action) {
        case 't':
            Key(0, Qt::NoModifier, QString(QStringLiteral("10:15 ")[Pick(6)]));
            break;
        case 'L':
            Paste(QString(FSizes.LongLine, u'7'));
            break;
        case 'P':
            Paste(ShortLines(FSizes.ShortLines));
            break;
        case 'p':
            Paste(QStringLiteral("10:00"));
            break;
        case 'b':
            Key(Qt::Key_Backspace);
            break;
        case 'd': {
            // Everything, or the line up to the caret.
            QTextCursor c = Editor().textCursor();
            if (Pick(4) == 0)
                c.select(QTextCursor::Document);
            else
                c.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
            Editor().setTextCursor(c);
            Key(Qt::Key_Delete);
            break;
        }
        case 'u':
            Key(Qt::Key_Z, Qt::ControlModifier);
            break;
        case 'r':
            Key(Qt::Key_Y, Qt::ControlModifier);
            break;
        case 'k': {
            const int keys[] = {Qt::Key_Home,     Qt::Key_End, Qt::Key_PageUp,
                                Qt::Key_PageDown, Qt::Key_Up,  Qt::Key_Down};
            Key(keys[Pick(6)], Pick(3) == 0 ? Qt::ControlModifier : Qt::NoModifier);
            break;
        }
        case 'm': {
            QTextCursor c = Editor().textCursor();
            c.setPosition(Pick(Editor().document()->characterCount()));
            Editor().setTextCursor(c);
            break;
        }
        case 'w':
            FMemo.SetWordWrap(!FMemo.WordWrap());
            break;
        default:
            FMemo.SetBounds(FMemo.Left(), FMemo.Top(), 40 + Pick(360), 60 + Pick(240));
            break;
        }
    }

    TMemo& FMemo;
    std::mt19937 FRandom;
    Sizes FSizes;
    std::string FLog;
};

} // namespace vcl::testing
