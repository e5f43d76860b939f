/*
 * Keeps the lines in one vector and moves the change count with each edit, so a reader that
 * remembers the count can tell when what it derived from the lines is stale. The indexed members
 * check the index against Count before they touch the vector. Text and SetText convert between the
 * lines and one joined string.
 */
#include "platform/text/StringList.h"

#include "platform/text/Errors.h"

#include <stdexcept>

namespace vcl {

const std::string& TStringList::Strings(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return FLines[static_cast<std::size_t>(index)];
}

void TStringList::Put(int index, std::string text) {
    if (index < 0 || index >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    FLines[static_cast<std::size_t>(index)] = std::move(text);
    Changed();
}

int TStringList::Add(std::string text) {
    FLines.push_back(std::move(text));
    Changed();
    return Count() - 1;
}

void TStringList::Delete(int index) {
    if (index < 0 || index >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    FLines.erase(FLines.begin() + index);
    Changed();
}

void TStringList::Assign(const TStringList* source) {
    if (source == nullptr) throw EAssignError("Cannot assign a nil to a TStringList");
    // Assigning a list to itself returns before the count moves.
    if (source == this) return;
    FLines = source->FLines;
    Changed();
}

std::string TStringList::Text() const {
    std::string out;
    for (const auto& line : FLines) {
        out += line;
        out += '\n';
    }
    return out;
}

void TStringList::SetText(std::string_view text) {
    Changed();
    FLines.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            FLines.emplace_back(text.substr(start));
            break;
        }
        FLines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // A "\r\n" pair is one break: in "a\r\nb" the '\r' is at 1, so start becomes 2, finds the
        // '\n' and moves on to 3, with no empty line in between.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
}

} // namespace vcl
