#pragma once
// The tokens of a stored layout and the lexer that reads them, for the layout parser. Positions
// count lines and columns from 1; CR LF, CR and LF each end a line.

#include "Layout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vcl::layout_detail {

enum class Tok : std::uint8_t {
    End,
    Ident,
    Number,
    String,
    Equals,
    Colon,
    LParen,
    RParen,
    LBracket,
    RBracket,
    Comma,
    Plus,
    Dot,
};

struct Token {
    Tok Kind = Tok::End;
    std::string Text; // identifier as written, or the decoded string
    long long Number = 0;
    int Line = 1;
    int Column = 1;
};

// The token as a message names it: "'end'", "a number", "the end of the layout".
std::string DescribeToken(const Token& t);

// Reads tokens one by one, with one token of look-ahead. Throws ELayoutError at the first byte
// that starts no token, at a malformed number or string, and at an identifier longer than
// kLayoutMaxIdent.
class TLayoutLexer {
public:
    explicit TLayoutLexer(std::string_view text) : FText(text) {}

    const Token& Peek();
    Token Next();

private:
    bool AtEnd() const { return FPos >= FText.size(); }
    char Cur() const { return AtEnd() ? '\0' : FText[FPos]; }
    char At(std::size_t ahead) const {
        return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0';
    }
    // Moves past one byte.
    void Advance();
    void SkipSpace();
    Token Scan();
    void ScanNumber(Token& t);
    void ScanString(Token& t);

    std::string_view FText;
    std::size_t FPos = 0;
    int FLine = 1;
    int FColumn = 1;
    std::optional<Token> FAhead;
};

} // namespace vcl::layout_detail
