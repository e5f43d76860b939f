#include "TextPlace.h"

#include <algorithm>

namespace dayrule_schedule {

TextPlace PlaceOfOffset(const QByteArray& text, qsizetype offset) {
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    TextPlace place{1, 1};
    for (qsizetype i = 0; i < offset; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++place.line;
            place.column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            // Continuation bytes belong to the character their lead byte started.
            ++place.column;
        }
    }
    return place;
}

} // namespace dayrule_schedule
