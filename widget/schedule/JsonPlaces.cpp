/*
 * Walks JSON text once and notes the byte offset of each value and key down to a given depth, for
 * later lookup by pointer. The constructor does all the work: a cursor steps over tokens while a
 * stack of open containers supplies the pointer of whatever comes next. It checks no syntax and
 * steps over quotes, colons and closing brackets without looking, so the text has to be valid
 * JSON. The lookups only read the finished tables.
 */
#include "JsonPlaces.h"

#include <QSet>
#include <vector>

namespace dayrule_schedule {

namespace {

class Scanner {
public:
    explicit Scanner(const QByteArray& json) : FJson(json) {}

    bool AtEnd() const { return FAt >= FJson.size(); }
    char Peek() const { return AtEnd() ? '\0' : FJson[FAt]; }
    qsizetype At() const { return FAt; }
    void Step() { ++FAt; }

    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++FAt;
    }
    void SkipByteOrderMark() {
        if (FJson.startsWith("\xEF\xBB\xBF")) FAt = 3;
    }

    // A string at the current place, its quotes included; decoded only when asked.
    QString String(bool decode) {
        QString text;
        ++FAt; // the opening quote
        qsizetype run = FAt;
        // Plain bytes are gathered as a run and decoded in one go, which keeps multi-byte UTF-8
        // characters whole; an escape ends the run and the next one starts after it.
        auto flush = [&] {
            if (decode && FAt > run) text += QString::fromUtf8(FJson.constData() + run, FAt - run);
        };
        while (!AtEnd() && Peek() != '"') {
            if (Peek() != '\\') {
                ++FAt;
                continue;
            }
            flush();
            ++FAt;
            const char escape = Peek();
            ++FAt;
            if (escape == 'u') {
                const QByteArray hex = FJson.mid(FAt, 4);
                FAt += 4;
                if (decode) text += QChar(char16_t(hex.toUShort(nullptr, 16)));
            } else if (decode) {
                text += QLatin1Char(Unescaped(escape));
            }
            run = FAt;
        }
        flush();
        ++FAt; // the closing quote
        return text;
    }

    // A number, true, false or null.
    void Literal() {
        while (!AtEnd()) {
            const char c = Peek();
            if (c == ',' || c == ']' || c == '}' || c == ' ' || c == '\t' || c == '\n' || c == '\r')
                break;
            ++FAt;
        }
    }

private:
    static char Unescaped(char escape) {
        switch (escape) {
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return escape; // '"', '\\' and '/' stand for themselves
        }
    }

    // Only a reference, so the bytes must outlive the scanner.
    const QByteArray& FJson;
    qsizetype FAt = 0;
};

struct Container {
    bool object = false;
    // Whether the members' places are recorded: the container lies above the depth limit.
    bool recorded = false;
    int depth = 0;
    QString pointer;
    qsizetype next = 0;
    QSet<QString> keys;
};

} // namespace

QString JsonPlaces::Child(const QString& pointer, const QString& key) {
    QString escaped = key;
    // "~" goes first: "a/b~c" becomes "a/b~0c", then "a~1b~0c". The other way round, the "~" of a
    // fresh "~1" would be escaped again.
    escaped.replace(QLatin1Char('~'), QLatin1String("~0"))
        .replace(QLatin1Char('/'), QLatin1String("~1"));
    return pointer + QLatin1Char('/') + escaped;
}

QString JsonPlaces::Child(const QString& pointer, qsizetype index) {
    return pointer + QLatin1Char('/') + QString::number(index);
}

JsonPlaces::JsonPlaces(const QByteArray& json, int depth) {
    Scanner scan(json);
    scan.SkipByteOrderMark();
    // An explicit stack rather than recursion: nesting costs memory, not the thread's stack.
    std::vector<Container> open;
    QString pointer;
    int level = 0;
    while (true) {
        // A value starts here.
        scan.SkipSpace();
        if (scan.AtEnd()) return;
        const bool recorded = level <= depth;
        // A value below the limit carries an empty pointer, which is the root's, so inserting it
        // would overwrite the root's offset. With depth 2, levels 0 to 2 are recorded.
        if (recorded) FValues.insert(pointer, scan.At());
        const char c = scan.Peek();
        bool closed = true;
        if (c == '{' || c == '[') {
            scan.Step();
            open.push_back({c == '{', recorded && level < depth, level, pointer, 0, {}});
            scan.SkipSpace();
            if (scan.Peek() == '}' || scan.Peek() == ']') {
                scan.Step();
                open.pop_back();
            } else {
                closed = false;
            }
        } else if (c == '"') {
            scan.String(false);
        } else {
            scan.Literal();
        }
        // After a value, or a container that was empty: close what ends here.
        while (closed && !open.empty()) {
            scan.SkipSpace();
            if (scan.AtEnd()) return;
            if (scan.Peek() == ',') {
                scan.Step();
                break;
            }
            // One closing bracket per round: after the 1 in {"a":[1]} the "]" and then the "}" are
            // taken, and the empty stack ends the scan.
            scan.Step(); // '}' or ']'
            open.pop_back();
        }
        if (open.empty()) return;
        // The next member of the innermost container.
        Container& into = open.back();
        level = into.depth + 1;
        if (into.object) {
            scan.SkipSpace();
            const qsizetype keyAt = scan.At();
            const QString key = scan.String(into.recorded);
            pointer = into.recorded ? Child(into.pointer, key) : QString();
            if (into.recorded) {
                // Inserting again under the same pointer replaces the entry, so for a repeated key
                // both tables point at its last occurrence.
                FKeys.insert(pointer, keyAt);
                if (into.keys.contains(key) && FRepeated.isEmpty()) {
                    FRepeated = pointer;
                    FRepeatedKey = key;
                }
                into.keys.insert(key);
            }
            scan.SkipSpace();
            scan.Step(); // ':'
        } else {
            pointer = into.recorded ? Child(into.pointer, into.next) : QString();
            ++into.next;
        }
    }
}

// Drops the last step of the pointer until an entry is found: with only "/days/monday" recorded,
// "/days/monday/0/start" is tried, then "/days/monday/0", then "/days/monday". The answer is 0
// when not even the root, the empty pointer, is recorded.
qsizetype JsonPlaces::ValueOffset(const QString& pointer) const {
    QString at = pointer;
    while (true) {
        const auto found = FValues.constFind(at);
        if (found != FValues.constEnd()) return *found;
        if (at.isEmpty()) return 0;
        at.truncate(at.lastIndexOf(QLatin1Char('/')));
    }
}

qsizetype JsonPlaces::KeyOffset(const QString& pointer) const {
    const auto found = FKeys.constFind(pointer);
    return found != FKeys.constEnd() ? *found : ValueOffset(pointer);
}

} // namespace dayrule_schedule
