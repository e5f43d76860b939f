#pragma once
// TMemo: a multi-line edit box (QPlainTextEdit) that wraps long lines and takes Enter as a line
// break.
//
// Its Lines are the rows it displays: a long line that the memo wraps counts once per row, a
// last row that is empty is not counted, and a row past the end reads as empty. Assigning a
// string list replaces the text, one list entry per line.
//
// For stored layouts the published Lines property is an owned string list of the text's lines.
// The list mirrors the text: every edit of the text is copied into it, and Loaded() copies what
// a layout reader filled into it back into the widget.

#include "platform/qt/WinControl.h"
#include "platform/text/StringList.h"

#include <QString>
#include <string>
#include <string_view>
#include <vector>

class QPlainTextEdit;

namespace vcl {

enum class TScrollStyle : std::uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
using enum TScrollStyle;

class TMemo;

// The memo's displayed rows, read from the widget's text layout.
class TMemoLines {
public:
    explicit TMemoLines(TMemo& memo) : FMemo(&memo) {}

    int Count() const;
    // Row i from 0 as it is displayed (a wrapped row keeps the space it broke at); empty for an
    // index out of range.
    std::string Strings(int index) const;
    std::string operator[](int index) const { return Strings(index); }

    // Replaces the text by the entries of `source`, one per line. No source object raises
    // EAssignError and leaves the text as it was.
    void Assign(const TStringList* source);
    void Clear();
    // Appends a line after the text.
    void Add(std::string_view line);

    // The whole text, lines separated by line breaks.
    std::string Text() const;
    void SetText(std::string_view text);

private:
    // The displayed rows, laid out once per text, width, wrap mode and font: reading the rows one
    // by one in a loop stays linear however long the text is.
    const std::vector<QString>& Rows() const;

    TMemo* FMemo;
    struct RowCache {
        int Revision = -1;
        int Width = -1;
        int WrapMode = -1;
        QString Font;
        std::vector<QString> Rows;
    };
    mutable RowCache FCache;
};

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* owner);
    ~TMemo() override;

    TMemoLines* Lines() { return &FLines; }
    void SetLines(const TStringList* lines) { FLines.Assign(lines); }
    // The text's lines (not its rows), as a stored layout reads and writes them.
    TStringList* StoredLines() const { return &FStored; }

    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle v);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool v);
    bool ReadOnly() const;
    void SetReadOnly(bool v);

    TNotifyEvent OnChange;

    QPlainTextEdit* Editor() const;

    void Loaded() override;

    const TClassInfo& ClassInfo() const override;
    static const TClassInfo& StaticClassInfo();

private:
    friend class TMemoLines;
    // Lays the text out at the widget's current width, also while the window is hidden.
    void EnsureLayout() const;

    TMemoLines FLines{*this};
    mutable TStringList FStored;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
};

} // namespace vcl
