#pragma once
// TStringList: an ordered, unsorted list of text lines; duplicates are kept and entries may be
// of any length. Every change counts, so a reader can keep what it derived from the lines until
// the count moves (the ruler parses its ranges once per change).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TStringList {
public:
    TStringList() = default;
    TStringList(std::initializer_list<std::string> lines) : FLines(lines) {}
    virtual ~TStringList() = default;
    TStringList(const TStringList&) = default;
    // Copies the lines; it is a change of this list like any other.
    TStringList& operator=(const TStringList& other) {
        if (this != &other) {
            FLines = other.FLines;
            Changed();
        }
        return *this;
    }

    int Count() const { return static_cast<int>(FLines.size()); }
    // Entry i from 0; an index out of range raises std::out_of_range.
    const std::string& Strings(int index) const;
    const std::string& operator[](int index) const { return Strings(index); }
    void Put(int index, std::string text);

    void Clear() {
        FLines.clear();
        Changed();
    }
    int Add(std::string text);
    void Delete(int index);
    // Replaces every entry by a copy of the source's. No source object raises EAssignError and
    // leaves this list as it was.
    void Assign(const TStringList* source);

    // The lines joined, each followed by a line break; and the reverse (a last empty line after a
    // final line break is not an entry).
    std::string Text() const;
    void SetText(std::string_view text);

    const std::vector<std::string>& Lines() const { return FLines; }
    // Moves on every call that may change the lines (also to the same content); never goes back.
    std::uint64_t ChangeCount() const { return FChanges; }
    friend bool operator==(const TStringList& a, const TStringList& b) {
        return a.FLines == b.FLines;
    }

private:
    void Changed() { ++FChanges; }

    std::vector<std::string> FLines;
    std::uint64_t FChanges = 0;
};

} // namespace vcl
