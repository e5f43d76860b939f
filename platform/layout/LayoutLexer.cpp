/*
 * Turns the text of a layout into tokens on demand. Peek fills the one-token slot FAhead through
 * Scan and Next empties it, so the text is read once from front to back. Scan chooses the kind of
 * token from its first byte and hands numbers and strings on to ScanNumber and ScanString. FPos,
 * FLine and FColumn move together in Advance, which keeps the place given in an error in step with
 * the bytes read.
 */
#include "platform/layout/LayoutLexer.h"

#include <climits>

namespace vcl::layout_detail {

namespace {

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAlnum(char c) {
    return IsAlpha(c) || IsDigit(c);
}
int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A byte as a message shows it: 'x' when printable, #nn otherwise.
std::string DescribeChar(char c) {
    // Without the cast a byte such as 0xE9 could be a negative char and print as #-23 instead of
    // #233.
    const auto u = static_cast<unsigned char>(c);
    if (u > 0x20 && u < 0x7F) return std::string("'") + c + "'";
    return "#" + std::to_string(u);
}

} // namespace

std::string DescribeToken(const Token& t) {
    switch (t.Kind) {
    case Tok::End:
        return "the end of the layout";
    case Tok::Ident:
        return "'" + t.Text + "'";
    case Tok::Number:
        return "a number";
    case Tok::String:
        return "a string";
    case Tok::Equals:
        return "'='";
    case Tok::Colon:
        return "':'";
    case Tok::LParen:
        return "'('";
    case Tok::RParen:
        return "')'";
    case Tok::LBracket:
        return "'['";
    case Tok::RBracket:
        return "']'";
    case Tok::Comma:
        return "','";
    case Tok::Plus:
        return "'+'";
    case Tok::Dot:
        return "'.'";
    }
    return "a token";
}

// The reference points into FAhead and holds until Next empties that slot.
const Token& TLayoutLexer::Peek() {
    if (!FAhead) FAhead = Scan();
    return *FAhead;
}

Token TLayoutLexer::Next() {
    Peek();
    Token t = std::move(*FAhead);
    // A moved-from optional still counts as filled, so without the reset the next Peek would hand
    // out the emptied token.
    FAhead.reset();
    return t;
}

// Moves past one byte; CR LF, CR and LF each end a line.
void TLayoutLexer::Advance() {
    const char c = FText[FPos++];
    // Cur() is already the byte after c: in CR LF the CR only adds a column and the LF ends the
    // line, so the pair counts once.
    if (c == '\n' || (c == '\r' && Cur() != '\n')) {
        ++FLine;
        FColumn = 1;
    } else {
        ++FColumn;
    }
}
void TLayoutLexer::SkipSpace() {
    while (!AtEnd()) {
        const char c = Cur();
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            Advance();
        else
            break;
    }
}
Token TLayoutLexer::Scan() {
    SkipSpace();
    Token t;
    t.Line = FLine;
    t.Column = FColumn;
    // Kind is End by default, and as nothing is consumed here, further calls give End again.
    if (AtEnd()) return t;
    const char c = Cur();
    if (IsAlpha(c)) {
        t.Kind = Tok::Ident;
        while (!AtEnd() && IsAlnum(Cur())) {
            if (t.Text.size() >= kLayoutMaxIdent)
                throw ELayoutError(t.Line, t.Column,
                                   "identifier is longer than " + std::to_string(kLayoutMaxIdent) +
                                       " characters");
            t.Text += Cur();
            Advance();
        }
        return t;
    }
    // A '-' starts a number only with a digit or '$' right behind it; otherwise the switch below
    // refuses it.
    if (IsDigit(c) || c == '$' || (c == '-' && (IsDigit(At(1)) || At(1) == '$'))) {
        ScanNumber(t);
        return t;
    }
    if (c == '\'' || c == '#') {
        ScanString(t);
        return t;
    }
    switch (c) {
    case '=':
        t.Kind = Tok::Equals;
        break;
    case ':':
        t.Kind = Tok::Colon;
        break;
    case '(':
        t.Kind = Tok::LParen;
        break;
    case ')':
        t.Kind = Tok::RParen;
        break;
    case '[':
        t.Kind = Tok::LBracket;
        break;
    case ']':
        t.Kind = Tok::RBracket;
        break;
    case ',':
        t.Kind = Tok::Comma;
        break;
    case '+':
        t.Kind = Tok::Plus;
        break;
    case '.':
        t.Kind = Tok::Dot;
        break;
    default:
        throw ELayoutError(t.Line, t.Column, "unexpected character " + DescribeChar(c));
    }
    Advance();
    return t;
}
// [-] digits, or [-] $hexdigits; the value must fit a 64-bit signed number.
void TLayoutLexer::ScanNumber(Token& t) {
    t.Kind = Tok::Number;
    const bool negative = Cur() == '-';
    if (negative) Advance();
    const bool hex = Cur() == '$';
    if (hex) Advance();
    const unsigned long long limit =
        negative ? static_cast<unsigned long long>(LLONG_MAX) + 1 : LLONG_MAX;
    const unsigned base = hex ? 16 : 10;
    unsigned long long value = 0;
    int digits = 0;
    while (!AtEnd()) {
        const int d = hex ? HexValue(Cur()) : (IsDigit(Cur()) ? Cur() - '0' : -1);
        if (d < 0) break;
        // Tested before multiplying, so value cannot wrap. With value 922337203685477580 in
        // decimal, a 7 still passes and gives LLONG_MAX, while an 8 lowers the quotient to
        // 922337203685477579 and throws. Hexadecimal has the same limit, so $FFFFFFFFFFFFFFFF is
        // out of range, not -1.
        if (value > (limit - static_cast<unsigned>(d)) / base)
            throw ELayoutError(t.Line, t.Column, "number is out of range");
        value = value * base + static_cast<unsigned>(d);
        ++digits;
        Advance();
    }
    if (digits == 0) throw ELayoutError(t.Line, t.Column, "expected hexadecimal digits after '$'");
    if (!AtEnd() && (IsAlnum(Cur()) || Cur() == '$'))
        throw ELayoutError(t.Line, t.Column, "malformed number");
    // The magnitude of LLONG_MIN does not fit a long long, so that value is named instead of
    // negated.
    if (negative)
        t.Number = value == limit ? LLONG_MIN : -static_cast<long long>(value);
    else
        t.Number = static_cast<long long>(value);
}
// Quoted pieces and #nn codes written without space between them form one string.
void TLayoutLexer::ScanString(Token& t) {
    t.Kind = Tok::String;
    while (!AtEnd()) {
        if (Cur() == '\'') {
            const int line = FLine, column = FColumn;
            Advance();
            for (;;) {
                if (AtEnd() || Cur() == '\n' || Cur() == '\r')
                    throw ELayoutError(line, column, "unterminated string");
                if (Cur() == '\'') {
                    Advance();
                    // A doubled quote stands for one: the second is appended below, so 'it''s'
                    // reads as it's.
                    if (Cur() != '\'') break;
                }
                t.Text += Cur();
                Advance();
            }
        } else if (Cur() == '#') {
            const int line = FLine, column = FColumn;
            Advance();
            const bool hex = Cur() == '$';
            if (hex) Advance();
            int value = 0;
            int digits = 0;
            while (!AtEnd()) {
                const int d = hex ? HexValue(Cur()) : (IsDigit(Cur()) ? Cur() - '0' : -1);
                if (d < 0) break;
                value = value * (hex ? 16 : 10) + d;
                // Checked after each digit, so value is at most 255 before the next step and the
                // int cannot overflow.
                if (value > 255) throw ELayoutError(line, column, "character code is out of range");
                ++digits;
                Advance();
            }
            if (digits == 0)
                throw ELayoutError(line, column, "expected a character code after '#'");
            t.Text += static_cast<char>(static_cast<unsigned char>(value));
        } else {
            break;
        }
    }
}
} // namespace vcl::layout_detail
