#pragma once
// Places in a file's bytes as a reader shows them: a line from 1 and a column from 1 that counts
// characters (UTF-8 sequences), not bytes.

#include <QByteArray>

namespace dayrule_schedule {

struct TextPlace {
    int line = 0;
    int column = 0;
};

// The place of the byte at `offset`; an offset past the end is the place just after the last
// byte.
TextPlace PlaceOfOffset(const QByteArray& text, qsizetype offset);

} // namespace dayrule_schedule
