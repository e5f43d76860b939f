/*
 * Turns iCalendar bytes into a tree of components in three passes: checks on the raw bytes,
 * unfolding into numbered lines, then one walk that matches BEGIN with END. The walk keeps a stack
 * of the components still open; properties go to the innermost one, and a finished component moves
 * into its parent, or into the result when nothing encloses it. The first fault ends the scan with
 * a message and a line number. Components finished before the fault stay in the result, so a
 * caller has to look at the error before using the tree.
 */
#include "ICalendarScan.h"

#include <QStringDecoder>

namespace dayrule_schedule {

namespace {

struct ContentLine {
    QByteArray text;
    int lineNumber = 0;
};

// Lines end in CRLF as RFC 5545 writes them, or in LF alone as many files do; a line that
// starts with a space or a tab continues the one before it.
bool Unfold(const QByteArray& text, std::vector<ContentLine>* lines, ICalendarScan* scan) {
    int number = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0) end = text.size();
        QByteArray line = text.mid(at, end - at);
        if (line.endsWith('\r')) line.chop(1);
        at = end + 1;
        // Every physical line is counted, blank and folded ones too, so that a stored number
        // matches what an editor shows; a content line keeps the number of its first piece.
        ++number;
        if (!line.isEmpty() && (line[0] == ' ' || line[0] == '\t') && !lines->empty()) {
            // Only the one folding character goes; further spaces belong to the value.
            // "SUMMARY:Com" followed by " fort" gives "SUMMARY:Comfort".
            lines->back().text += line.mid(1);
            continue;
        }
        if (line.trimmed().isEmpty()) continue;
        // Counts unfolded lines, before the push: number 200,000 is still taken and the next one
        // is refused.
        if (lines->size() >= std::size_t(kMaxContentLines)) {
            scan->error = QStringLiteral("more than %1 content lines; a schedule needs far fewer")
                              .arg(kMaxContentLines);
            scan->errorLine = number;
            scan->tooLarge = true;
            return false;
        }
        lines->push_back({line, number});
    }
    return true;
}

// "NAME" of "NAME;PARAM=...:value" or "NAME:value", in capitals.
QByteArray NameOf(const QByteArray& line) {
    qsizetype end = 0;
    while (end < line.size() && line[end] != ';' && line[end] != ':') ++end;
    return line.left(end).trimmed().toUpper();
}

} // namespace

ICalendarScan ScanICalendar(const QByteArray& text) {
    ICalendarScan scan;
    if (const qsizetype nul = text.indexOf('\0'); nul >= 0) {
        scan.error = QStringLiteral("a NUL byte, which iCalendar text cannot hold");
        scan.errorLine = PlaceOfOffset(text, nul).line;
        return scan;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(text);
    if (utf8.hasError()) {
        const qsizetype bad = decoded.indexOf(QChar::ReplacementCharacter);
        scan.error = QStringLiteral("text that is not UTF-8");
        scan.errorLine = bad >= 0 ? int(decoded.left(bad).count(QLatin1Char('\n'))) + 1 : 1;
        return scan;
    }
    std::vector<ContentLine> lines;
    if (!Unfold(text, &lines, &scan)) return scan;

    // The components being read, innermost last; each is moved into its parent at its END.
    std::vector<ICalendarComponent> open;
    for (const ContentLine& line : lines) {
        if (!line.text.contains(':')) {
            scan.error = QStringLiteral("a line without \":\", which is no iCalendar content line");
            scan.errorLine = line.lineNumber;
            return scan;
        }
        const QByteArray name = NameOf(line.text);
        const QByteArray value = line.text.mid(line.text.indexOf(':') + 1).trimmed().toUpper();
        if (name == "BEGIN") {
            if (open.size() >= std::size_t(kMaxNesting)) {
                scan.error = QStringLiteral("components nested deeper than %1").arg(kMaxNesting);
                scan.errorLine = line.lineNumber;
                scan.tooLarge = true;
                return scan;
            }
            open.push_back({value, line.lineNumber, {}, {}});
        } else if (name == "END") {
            if (open.empty()) {
                scan.error = QStringLiteral("END:%1 without a BEGIN").arg(QString::fromUtf8(value));
                scan.errorLine = line.lineNumber;
                return scan;
            }
            if (open.back().name != value) {
                scan.error = QStringLiteral("END:%1 where BEGIN:%2 of line %3 ends")
                                 .arg(QString::fromUtf8(value), QString::fromUtf8(open.back().name))
                                 .arg(open.back().lineNumber);
                scan.errorLine = line.lineNumber;
                return scan;
            }
            // Moved out before the pop destroys it, and popped before the push, so that
            // open.back() is by then the parent. With VCALENDAR and VAVAILABILITY open,
            // END:VAVAILABILITY leaves VCALENDAR on top to receive it.
            ICalendarComponent done = std::move(open.back());
            open.pop_back();
            (open.empty() ? scan.components : open.back().children).push_back(std::move(done));
        } else if (open.empty()) {
            scan.error = QStringLiteral("a property outside any component");
            scan.errorLine = line.lineNumber;
            return scan;
        } else {
            open.back().properties.push_back({name, line.text, line.lineNumber});
        }
    }
    if (!open.empty()) {
        scan.error =
            QStringLiteral("BEGIN:%1 is never ended").arg(QString::fromUtf8(open.back().name));
        scan.errorLine = open.back().lineNumber;
        return scan;
    }
    // Reached by an empty text or one of blank lines alone, since a property outside a component
    // has already failed above.
    if (scan.components.empty()) {
        scan.error = QStringLiteral("no iCalendar component: the text holds no BEGIN line");
        scan.errorLine = 1;
    }
    return scan;
}

} // namespace dayrule_schedule
