/*
 * Converts between layout text and a tree of components. ParseLayout checks the syntax and builds
 * a TLayoutObject tree; ReadLayout applies such a tree to an existing root, creating the nested
 * components and setting properties through the class tables; WriteLayout goes the other way.
 * Reading creates and fills every object first, then connects references between components, then
 * calls Loaded, and on failure it frees what it created and rethrows. Errors become ELayoutError
 * with the line and column at fault. Named layout texts are kept in one process-wide list where
 * the latest registration of a name wins.
 */
#include "Layout.h"

#include "Color.h"
#include "Control.h"
#include "Font.h"
#include "StringList.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace vcl {

namespace {

std::string FormatWhere(int line, int column, const std::string& message) {
    // A line of 0 means the error has no place in a text, as when a resource is not found; the
    // message then stands alone.
    if (line <= 0) return message;
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

} // namespace

ELayoutError::ELayoutError(int line, int column, const std::string& message)
    : std::runtime_error(FormatWhere(line, column, message)), FLine(line), FColumn(column),
      FMessage(message) {}

namespace {

// Being noreturn matters: functions such as ColorValue end in a call to this and have no return
// statement after it.
[[noreturn]] void Fail(int line, int column, const std::string& message) {
    throw ELayoutError(line, column, message);
}

// Points at the value instead of the property name, for errors in what stands after '='.
[[noreturn]] void FailAtValue(const TLayoutProp& prop, const std::string& message) {
    Fail(prop.ValueLine, prop.ValueColumn, message);
}

// ---- tokens ----------------------------------------------------------------------------------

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

// Line and Column give the token's first character, which is where most messages point.
struct Token {
    Tok Kind = Tok::End;
    std::string Text; // identifier as written, or the decoded string
    long long Number = 0;
    int Line = 1;
    int Column = 1;
};

// Plain ASCII tests that do not depend on the locale. A byte above 127 is no letter, so outside
// quotes it is an unexpected character.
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
    const auto u = static_cast<unsigned char>(c);
    if (u > 0x20 && u < 0x7F) return std::string("'") + c + "'";
    return "#" + std::to_string(u);
}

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

// Splits the text into tokens on demand and holds at most one token ahead. The text is viewed, not
// copied, so it must outlive the lexer.
class Lexer {
public:
    explicit Lexer(std::string_view text) : FText(text) {}

    // The reference is good only until Next, which takes the token out of FAhead. At the end of
    // the text an End token is returned, again on each further call.
    const Token& Peek() {
        if (!FAhead) FAhead = Scan();
        return *FAhead;
    }
    Token Next() {
        Peek();
        Token t = std::move(*FAhead);
        FAhead.reset();
        return t;
    }

private:
    bool AtEnd() const { return FPos >= FText.size(); }
    // Gives NUL at the end, but a NUL byte in the text looks the same, so loops that must tell
    // them apart also test AtEnd.
    char Cur() const { return AtEnd() ? '\0' : FText[FPos]; }
    char At(std::size_t ahead) const {
        return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0';
    }
    // Moves past one byte; CR LF, CR and LF each end a line.
    void Advance() {
        const char c = FText[FPos++];
        // FPos is already on the next byte here. In CR LF the CR only moves the column and the LF
        // ends the line, so the pair counts once. Callers make sure a byte is left.
        if (c == '\n' || (c == '\r' && Cur() != '\n')) {
            ++FLine;
            FColumn = 1;
        } else {
            ++FColumn;
        }
    }

    void SkipSpace() {
        while (!AtEnd()) {
            const char c = Cur();
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                Advance();
            else
                break;
        }
    }

    Token Scan() {
        SkipSpace();
        Token t;
        t.Line = FLine;
        t.Column = FColumn;
        // The default kind is End, and the position set above lets messages point at where the
        // text stops.
        if (AtEnd()) return t;
        const char c = Cur();
        if (IsAlpha(c)) {
            t.Kind = Tok::Ident;
            while (!AtEnd() && IsAlnum(Cur())) {
                // Tested before the append, so a name of exactly the maximum length passes.
                if (t.Text.size() >= kLayoutMaxIdent)
                    Fail(t.Line, t.Column,
                         "identifier is longer than " + std::to_string(kLayoutMaxIdent) +
                             " characters");
                t.Text += Cur();
                Advance();
            }
            return t;
        }
        // A minus belongs to the number only when a digit or '$' follows directly; a lone '-' ends
        // as an unexpected character.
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
            Fail(t.Line, t.Column, "unexpected character " + DescribeChar(c));
        }
        Advance();
        return t;
    }

    // [-] digits, or [-] $hexdigits; the value must fit a 64-bit signed number.
    void ScanNumber(Token& t) {
        t.Kind = Tok::Number;
        const bool negative = Cur() == '-';
        if (negative) Advance();
        const bool hex = Cur() == '$';
        if (hex) Advance();
        // The magnitude is collected unsigned. A negative number may reach 2^63, one more than a
        // positive one.
        const unsigned long long limit =
            negative ? static_cast<unsigned long long>(LLONG_MAX) + 1 : LLONG_MAX;
        const unsigned base = hex ? 16 : 10;
        unsigned long long value = 0;
        int digits = 0;
        while (!AtEnd()) {
            const int d = hex ? HexValue(Cur()) : (IsDigit(Cur()) ? Cur() - '0' : -1);
            if (d < 0) break;
            // Rejects the digit before multiplying, so value cannot wrap. With 922337203685477580
            // read so far, a final 7 passes as a positive number, while a final 8 passes only
            // after a minus sign.
            if (value > (limit - static_cast<unsigned>(d)) / base)
                Fail(t.Line, t.Column, "number is out of range");
            value = value * base + static_cast<unsigned>(d);
            ++digits;
            Advance();
        }
        // Reachable only after '$', because Scan otherwise comes here with a digit in view.
        if (digits == 0) Fail(t.Line, t.Column, "expected hexadecimal digits after '$'");
        // Stops 12ab from being read as the number 12 followed by the name ab.
        if (!AtEnd() && (IsAlnum(Cur()) || Cur() == '$'))
            Fail(t.Line, t.Column, "malformed number");
        // The magnitude 2^63 does not fit a signed number and so cannot be negated; it is mapped
        // to the minimum directly.
        if (negative)
            t.Number = value == limit ? LLONG_MIN : -static_cast<long long>(value);
        else
            t.Number = static_cast<long long>(value);
    }

    // Quoted pieces and #nn codes written without space between them form one string.
    void ScanString(Token& t) {
        t.Kind = Tok::String;
        while (!AtEnd()) {
            if (Cur() == '\'') {
                const int line = FLine, column = FColumn;
                Advance();
                for (;;) {
                    // A quoted piece cannot run over a line end; line breaks are written as #13
                    // and #10. The error points at the opening quote, not at the place where the
                    // line stops.
                    if (AtEnd() || Cur() == '\n' || Cur() == '\r')
                        Fail(line, column, "unterminated string");
                    if (Cur() == '\'') {
                        Advance();
                        // After a quote, a second one stands for a quote character and falls
                        // through to the append, so 'it''s' gives it's. Any other character ends
                        // the piece.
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
                    // Checked after each digit, so the number cannot grow far enough to overflow.
                    // #65 and #$41 both give the byte A.
                    if (value > 255) Fail(line, column, "character code is out of range");
                    ++digits;
                    Advance();
                }
                if (digits == 0) Fail(line, column, "expected a character code after '#'");
                t.Text += static_cast<char>(static_cast<unsigned char>(value));
            } else {
                break;
            }
        }
    }

    std::string_view FText;
    std::size_t FPos = 0;
    int FLine = 1;
    int FColumn = 1;
    // The token Peek has read and Next has not yet taken; empty in between.
    std::optional<Token> FAhead;
};

// ---- parser ----------------------------------------------------------------------------------

class Parser {
public:
    explicit Parser(std::string_view text) : FLex(text) {}

    // Depth counts from 1 for the outermost object. Text after its 'end' is an error, so a layout
    // holds exactly one top object.
    TLayoutObject ParseTop() {
        TLayoutObject top = ParseObject(1);
        const Token& t = FLex.Peek();
        if (t.Kind != Tok::End)
            Fail(t.Line, t.Column,
                 "expected the end of the layout after the last 'end', found " + DescribeToken(t));
        return top;
    }

private:
    static bool IsKeyword(const Token& t, std::string_view word) {
        return t.Kind == Tok::Ident && SameText(t.Text, word);
    }

    TLayoutObject ParseObject(int depth) {
        Token head = FLex.Next();
        if (!IsKeyword(head, "object"))
            Fail(head.Line, head.Column, "expected 'object', found " + DescribeToken(head));
        // Calls nest as deep as the objects do, so this limit also bounds the stack a layout can
        // use. It is tested before anything inside the object is read.
        if (depth > kLayoutMaxDepth)
            Fail(head.Line, head.Column,
                 "objects are nested more than " + std::to_string(kLayoutMaxDepth) + " deep");
        if (++FObjects > kLayoutMaxObjects)
            Fail(head.Line, head.Column,
                 "a layout holds at most " + std::to_string(kLayoutMaxObjects) + " objects");

        TLayoutObject obj;
        obj.Line = head.Line;
        obj.Column = head.Column;
        Token first = FLex.Next();
        if (first.Kind != Tok::Ident)
            Fail(first.Line, first.Column,
                 "expected a component name after 'object', found " + DescribeToken(first));
        obj.NameLine = first.Line;
        obj.NameColumn = first.Column;
        // The first name is the component's name only if a colon follows: `object A: TB` has name
        // A and class TB, while `object TB` has class TB and no name.
        if (FLex.Peek().Kind == Tok::Colon) {
            FLex.Next();
            Token cls = FLex.Next();
            if (cls.Kind != Tok::Ident)
                Fail(cls.Line, cls.Column,
                     "expected a class name after ':', found " + DescribeToken(cls));
            obj.Name = std::move(first.Text);
            obj.ClassName = std::move(cls.Text);
            obj.ClassLine = cls.Line;
            obj.ClassColumn = cls.Column;
        } else {
            // `object TClass`: an unnamed object.
            obj.ClassName = std::move(first.Text);
            obj.ClassLine = first.Line;
            obj.ClassColumn = first.Column;
        }

        for (;;) {
            // Peeked, not taken, because the token may belong to ParseObject or ParseProp, which
            // read it themselves.
            const Token& t = FLex.Peek();
            if (t.Kind == Tok::End)
                Fail(t.Line, t.Column,
                     "expected 'end' of the object started at line " + std::to_string(obj.Line) +
                         ", found the end of the layout");
            if (IsKeyword(t, "end")) {
                FLex.Next();
                return obj;
            }
            if (IsKeyword(t, "object")) {
                obj.Children.push_back(ParseObject(depth + 1));
                continue;
            }
            if (t.Kind != Tok::Ident)
                Fail(t.Line, t.Column,
                     "expected a property name, 'object' or 'end', found " + DescribeToken(t));
            // Keeps an object's own settings ahead of its children. WriteObject writes in the same
            // order, so its output passes this test.
            if (!obj.Children.empty())
                Fail(t.Line, t.Column, "properties come before the nested objects");
            obj.Props.push_back(ParseProp());
        }
    }

    TLayoutProp ParseProp() {
        Token name = FLex.Next();
        TLayoutProp prop;
        prop.Line = name.Line;
        prop.Column = name.Column;
        prop.Path = std::move(name.Text);
        // Collects a dotted path such as Font.Name into one string; the Reader splits it again
        // once it knows the property.
        while (FLex.Peek().Kind == Tok::Dot) {
            FLex.Next();
            Token part = FLex.Next();
            if (part.Kind != Tok::Ident)
                Fail(part.Line, part.Column,
                     "expected a name after '.', found " + DescribeToken(part));
            prop.Path += '.';
            prop.Path += part.Text;
        }
        Token eq = FLex.Next();
        if (eq.Kind != Tok::Equals)
            Fail(eq.Line, eq.Column,
                 "expected '=' after property name, found " + DescribeToken(eq));
        const Token& v = FLex.Peek();
        // The position is copied before ParseValue runs, because taking the token ends the life of
        // v.
        prop.ValueLine = v.Line;
        prop.ValueColumn = v.Column;
        prop.Value = ParseValue();
        return prop;
    }

    // A string followed by any number of `+ string`.
    std::string JoinStrings(std::string first) {
        while (FLex.Peek().Kind == Tok::Plus) {
            FLex.Next();
            Token s = FLex.Next();
            if (s.Kind != Tok::String)
                Fail(s.Line, s.Column,
                     "expected a quoted string after '+', found " + DescribeToken(s));
            first += s.Text;
        }
        return first;
    }

    TPropValue ParseValue() {
        Token t = FLex.Next();
        switch (t.Kind) {
        case Tok::Number:
            return t.Number;
        case Tok::String:
            return JoinStrings(std::move(t.Text));
        case Tok::Ident:
            // Names stay names here, even True and False. What they mean depends on the kind of
            // property, which only the Reader knows.
            return TIdent{std::move(t.Text)};
        case Tok::LBracket: {
            TSetValue set;
            // Only an empty set may close right away. Inside the loop each comma must be followed
            // by a name, so [a,] is rejected.
            if (FLex.Peek().Kind == Tok::RBracket) {
                FLex.Next();
                return set;
            }
            for (;;) {
                Token item = FLex.Next();
                if (item.Kind != Tok::Ident)
                    Fail(item.Line, item.Column,
                         "expected a name in the set, found " + DescribeToken(item));
                set.Items.push_back(std::move(item.Text));
                Token sep = FLex.Next();
                if (sep.Kind == Tok::RBracket) return set;
                if (sep.Kind != Tok::Comma)
                    Fail(sep.Line, sep.Column,
                         "expected ',' or ']' in the set opened at line " + std::to_string(t.Line) +
                             ", column " + std::to_string(t.Column) + ", found " +
                             DescribeToken(sep));
            }
        }
        case Tok::LParen: {
            TListValue list;
            for (;;) {
                Token item = FLex.Next();
                // List items have no separator, so 'a' 'b' makes two items and 'a' + 'b' makes
                // one. An empty pair of parentheses gives an empty list.
                if (item.Kind == Tok::RParen) return list;
                if (item.Kind != Tok::String)
                    Fail(item.Line, item.Column,
                         "expected a quoted string or ')' in the list opened at line " +
                             std::to_string(t.Line) + ", column " + std::to_string(t.Column) +
                             ", found " + DescribeToken(item));
                list.Items.push_back(JoinStrings(std::move(item.Text)));
            }
        }
        default:
            Fail(t.Line, t.Column, "expected a value after '=', found " + DescribeToken(t));
        }
    }

    Lexer FLex;
    // Counts the objects of the whole layout, not those of one level.
    int FObjects = 0;
};

// ---- reader ----------------------------------------------------------------------------------

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = path.find('.', start);
        parts.push_back(path.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

const char* KindWord(const TPropValue& v) {
    // The numbers are the positions of the alternatives in TPropValue; reordering that variant
    // would make the messages name the wrong kind.
    switch (v.index()) {
    case 1:
        return "a number";
    case 2:
        return "True or False";
    case 3:
        return "a string";
    case 4:
        return "a name";
    case 5:
        return "a set";
    case 6:
        return "a list";
    default:
        return "nothing";
    }
}

bool FitsInt32(long long v) {
    return v >= INT_MIN && v <= INT_MAX;
}

const std::vector<TEnumName>& FontStyleNames() {
    // The order here is also the order in which SetText writes the styles.
    static const std::vector<TEnumName> names{{"fsBold", fsBold},
                                              {"fsItalic", fsItalic},
                                              {"fsUnderline", fsUnderline},
                                              {"fsStrikeOut", fsStrikeOut}};
    return names;
}

// Applies one layout to one root and is made fresh for each read, since its lists describe a
// single run. It keeps pointers into the layout tree, which must outlive the call to Read.
class Reader {
public:
    explicit Reader(TComponent& root) : FRoot(root) {}

    void Read(const TLayoutObject& top) {
        try {
            // The root already exists, so its class is checked against the layout instead of being
            // created from it; a layout for a base class is accepted.
            if (!FRoot.ClassInfo().InheritsFrom(top.ClassName))
                Fail(top.ClassLine, top.ClassColumn,
                     "a " + top.ClassName + " layout cannot be read into a " +
                         std::string(FRoot.ClassName()));
            if (!top.Name.empty()) {
                CheckName(top);
                Guard(top.NameLine, top.NameColumn, "", [&] { FRoot.SetName(top.Name); });
            }
            ApplyProps(FRoot, top);
            // The root counts as depth 1, so its children start at 2, in step with the parser.
            for (const auto& child : top.Children) ReadObject(child, FRoot, 2);
            ResolveReferences();
            // Loaded runs only after the references are set, in the order of creation, so an
            // enclosing object comes before those nested in it. The root comes last.
            for (std::size_t i = 0; i < FCreated.size(); ++i)
                Guard(FCreatedAt[i]->Line, FCreatedAt[i]->Column, "",
                      [&] { FCreated[i]->Loaded(); });
            Guard(top.Line, top.Column, "", [&] { FRoot.Loaded(); });
        } catch (...) {
            // Frees the created components, then passes on the original error. Scalar properties
            // already set on the root keep their new values.
            Rollback();
            throw;
        }
    }

private:
    // Runs a setter; whatever it raises comes back as a layout error at the given place.
    template <class F> static void Guard(int line, int column, std::string_view what, F&& f) {
        try {
            f();
        } catch (const ELayoutError&) {
            // A layout error already carries a more exact place and passes through unchanged.
            // Other standard exceptions get the given place, with the property name in front when
            // there is one.
            throw;
        } catch (const std::exception& e) {
            Fail(line, column,
                 what.empty() ? std::string(e.what()) : std::string(what) + ": " + e.what());
        }
    }

    static void CheckName(const TLayoutObject& obj) {
        // A reference written as nil means no component, so a component of that name could not be
        // referred to.
        if (SameText(obj.Name, "nil"))
            Fail(obj.NameLine, obj.NameColumn, "'nil' cannot name a component");
    }

    void ReadObject(const TLayoutObject& obj, TComponent& enclosing, int depth) {
        // Repeated although the parser checks it, because ReadLayout also takes a ready-made tree
        // that may not have come from the parser.
        if (depth > kLayoutMaxDepth)
            Fail(obj.Line, obj.Column,
                 "objects are nested more than " + std::to_string(kLayoutMaxDepth) + " deep");
        if (FCreated.size() >= static_cast<std::size_t>(kLayoutMaxObjects))
            Fail(obj.Line, obj.Column,
                 "a layout holds at most " + std::to_string(kLayoutMaxObjects) + " objects");
        const TClassInfo* info = FindClass(obj.ClassName);
        if (!info) Fail(obj.ClassLine, obj.ClassColumn, "unknown class " + obj.ClassName);
        // A class may be registered without a way to create it; it is then known but cannot stand
        // in a layout.
        if (!info->Create)
            Fail(obj.ClassLine, obj.ClassColumn, "class " + obj.ClassName + " cannot be created");
        CheckName(obj);

        TComponent* c = nullptr;
        Guard(obj.ClassLine, obj.ClassColumn, "", [&] { c = info->Create(&FRoot); });
        if (!c) Fail(obj.ClassLine, obj.ClassColumn, "class " + obj.ClassName + " created nothing");
        if (c->Owner() != &FRoot) {
            // Not ours to keep track of; without any owner, nobody else frees it.
            if (!c->Owner()) delete c;
            Fail(obj.ClassLine, obj.ClassColumn,
                 "class " + obj.ClassName + " did not take the form as its owner");
        }
        // Recorded before any setter runs, so that a failure from here on still lets Rollback free
        // the component.
        FCreated.push_back(c);
        // Runs parallel to FCreated: the same index gives the object that the component came from,
        // for errors raised by Loaded.
        FCreatedAt.push_back(&obj);

        Guard(obj.NameLine, obj.NameColumn, "", [&] { c->SetName(obj.Name); });
        auto* control = dynamic_cast<TControl*>(c);
        auto* parent = dynamic_cast<TControl*>(&enclosing);
        // Nesting sets the parent only. The owner is the root at any depth, as checked above, and
        // a pair that is not two controls gets no parent link.
        if (control && parent) Guard(obj.Line, obj.Column, "", [&] { control->SetParent(parent); });
        ApplyProps(*c, obj);
        // The component's own properties are in place before its children are created.
        for (const auto& child : obj.Children) ReadObject(child, *c, depth + 1);
    }

    void ApplyProps(TComponent& c, const TLayoutObject& obj) {
        for (const auto& prop : obj.Props) ApplyProp(c, prop);
    }

    void ApplyProp(TComponent& c, const TLayoutProp& prop) {
        const auto parts = SplitPath(prop.Path);
        const TPropInfo* p = c.ClassInfo().FindProp(parts[0]);
        if (!p)
            Fail(prop.Line, prop.Column,
                 "unknown property " + std::string(parts[0]) + " of " + std::string(c.ClassName()));
        // Messages and event bindings use the name from the class table, not the spelling in the
        // layout.
        const std::string name(p->Name);

        if (p->Kind == TPropKind::Font) {
            if (parts.size() != 2)
                Fail(prop.Line, prop.Column,
                     name + " is set by its parts: " + name + ".Name, .Height, .Color or .Style");
            ApplyFontPart(c, *p, parts[1], prop);
            return;
        }
        // The list can be written as the property itself or with the part Strings, as the Writer
        // does it; any other part is an error.
        if (p->Kind == TPropKind::Strings) {
            if (parts.size() > 2 || (parts.size() == 2 && !SameText(parts[1], "Strings")))
                Fail(prop.Line, prop.Column, name + " has no part " + std::string(parts.back()));
            const auto* lines = std::get_if<TListValue>(&prop.Value);
            if (!lines)
                FailAtValue(prop,
                            name + " needs a list of strings in ( ), not " + KindWord(prop.Value));
            TStringList* list = p->Strings ? p->Strings(c) : nullptr;
            if (!list) Fail(prop.Line, prop.Column, name + " has no list to fill");
            // The list is filled in directly: its property setter does not run.
            Guard(prop.Line, prop.Column, name, [&] {
                list->Clear();
                for (const auto& line : lines->Items) list->Add(line);
            });
            return;
        }
        if (parts.size() != 1)
            Fail(prop.Line, prop.Column, name + " has no part " + std::string(parts[1]));

        switch (p->Kind) {
        case TPropKind::Component: {
            const auto* id = std::get_if<TIdent>(&prop.Value);
            if (!id)
                FailAtValue(prop,
                            name + " needs a component name or nil, not " + KindWord(prop.Value));
            if (!p->SetRef) Fail(prop.Line, prop.Column, name + " cannot be set");
            // Only noted here and set later by ResolveReferences. An empty name stands for nil.
            FReferences.push_back({&c, p, SameText(id->Name, "nil") ? std::string() : id->Name,
                                   prop.ValueLine, prop.ValueColumn});
            return;
        }
        case TPropKind::Event: {
            const auto* id = std::get_if<TIdent>(&prop.Value);
            if (!id) FailAtValue(prop, name + " needs a handler name, not " + KindWord(prop.Value));
            if (!p->Bind) Fail(prop.Line, prop.Column, name + " cannot be bound");
            std::optional<TMethod> method;
            // The handler is looked up on the root, whichever component has the event.
            Guard(prop.ValueLine, prop.ValueColumn, name,
                  [&] { method = FRoot.MethodAddress(id->Name); });
            if (!method) FailAtValue(prop, "unknown handler " + id->Name);
            bool bound = false;
            Guard(prop.ValueLine, prop.ValueColumn, name, [&] { bound = p->Bind(c, *method); });
            if (!bound) FailAtValue(prop, "handler " + id->Name + " does not fit " + name);
            auto& bindings = c.EventBindings;
            // A bound function cannot be turned back into its name, so the name is kept for the
            // Writer. An older entry for the same event goes first, leaving one per event.
            std::erase_if(bindings, [&](const auto& b) { return SameText(b.first, p->Name); });
            bindings.emplace_back(name, id->Name);
            return;
        }
        default:
            break;
        }

        // The value is converted before the test for a setter, so a bad value for a read-only
        // property is reported as a bad value.
        const TPropValue value = ScalarValue(*p, prop);
        if (!p->Set) Fail(prop.Line, prop.Column, name + " is read-only");
        Guard(prop.ValueLine, prop.ValueColumn, name, [&] { p->Set(c, value); });
    }

    // The value a scalar setter takes, from what the layout wrote.
    static TPropValue ScalarValue(const TPropInfo& p, const TLayoutProp& prop) {
        const std::string name(p.Name);
        const TPropValue& v = prop.Value;
        const auto* num = std::get_if<long long>(&v);
        const auto* id = std::get_if<TIdent>(&v);
        switch (p.Kind) {
        case TPropKind::Integer:
            if (!num) FailAtValue(prop, name + " needs a whole number, not " + KindWord(v));
            // The lexer accepts 64-bit numbers, so the narrower range of an integer property is
            // enforced here.
            if (!FitsInt32(*num)) FailAtValue(prop, name + " is out of range");
            return *num;
        case TPropKind::Boolean:
            // The parser delivers True and False as names; a real bool can only come from a tree
            // built in code.
            if (const auto* b = std::get_if<bool>(&v)) return *b;
            if (id && SameText(id->Name, "True")) return true;
            if (id && SameText(id->Name, "False")) return false;
            FailAtValue(prop, name + " needs True or False");
            break;
        case TPropKind::Color:
            return ColorValue(name, prop);
        case TPropKind::String:
            if (const auto* s = std::get_if<std::string>(&v)) return *s;
            FailAtValue(prop, name + " needs a quoted string, not " + KindWord(v));
            break;
        case TPropKind::Enum:
            // Takes a listed name or the number of a listed value. A number outside the list is an
            // error, so the setter gets no unlisted value.
            if (id) {
                for (const auto& n : p.Names)
                    if (SameText(n.Name, id->Name)) return n.Value;
                FailAtValue(prop, "unknown value " + id->Name + " for " + name);
            }
            if (num) {
                for (const auto& n : p.Names)
                    if (n.Value == *num) return n.Value;
                FailAtValue(prop, name + " has no value " + std::to_string(*num));
            }
            FailAtValue(prop, name + " needs one of its names, not " + KindWord(v));
            break;
        case TPropKind::Set:
            // The setter gets the whole set as one number, with the values of the items combined.
            return SetFlags(p.Names, name, prop);
        default:
            break;
        }
        FailAtValue(prop, name + " cannot be set from a layout");
        return {};
    }

    static long long ColorValue(const std::string& name, const TLayoutProp& prop) {
        if (const auto* num = std::get_if<long long>(&prop.Value)) {
            // The bound is that of a signed 32-bit number: $FFFFFFFF is 4294967295 and fails, so a
            // colour with the top bit set has to be written as a negative number.
            if (!FitsInt32(*num)) Fail(prop.ValueLine, prop.ValueColumn, name + " is out of range");
            return *num;
        }
        if (const auto* id = std::get_if<TIdent>(&prop.Value)) {
            if (auto c = IdentToColor(id->Name)) return *c;
            Fail(prop.ValueLine, prop.ValueColumn, "unknown colour " + id->Name);
        }
        Fail(prop.ValueLine, prop.ValueColumn,
             name + " needs a colour, not " + KindWord(prop.Value));
    }

    static long long SetFlags(const std::vector<TEnumName>& names, const std::string& name,
                              const TLayoutProp& prop) {
        const auto* set = std::get_if<TSetValue>(&prop.Value);
        if (!set)
            Fail(prop.ValueLine, prop.ValueColumn,
                 name + " needs a set in [ ], not " + KindWord(prop.Value));
        long long flags = 0;
        // Items are combined by OR, so a repeated item changes nothing and [] gives 0, which
        // clears the whole property.
        for (const auto& item : set->Items) {
            const auto it = std::find_if(names.begin(), names.end(), [&](const TEnumName& n) {
                return SameText(n.Name, item);
            });
            if (it == names.end())
                Fail(prop.ValueLine, prop.ValueColumn,
                     std::string("unknown item ").append(item).append(" in ").append(name));
            flags |= it->Value;
        }
        return flags;
    }

    // A font's attributes are set on the owned font itself; its OnChange runs as for any change.
    void ApplyFontPart(TComponent& c, const TPropInfo& p, std::string_view part,
                       const TLayoutProp& prop) {
        // Gives messages the full path, such as Font.Height.
        const std::string name = std::string(p.Name) + "." + std::string(part);
        TFont* font = p.Font ? p.Font(c) : nullptr;
        if (!font) Fail(prop.Line, prop.Column, std::string(p.Name) + " has no font to fill");
        const TPropValue& v = prop.Value;
        if (SameText(part, "Name")) {
            const auto* s = std::get_if<std::string>(&v);
            if (!s) FailAtValue(prop, name + " needs a quoted string, not " + KindWord(v));
            Guard(prop.ValueLine, prop.ValueColumn, name, [&] { font->SetName(*s); });
        } else if (SameText(part, "Height")) {
            const auto* n = std::get_if<long long>(&v);
            if (!n) FailAtValue(prop, name + " needs a whole number, not " + KindWord(v));
            if (!FitsInt32(*n)) FailAtValue(prop, name + " is out of range");
            Guard(prop.ValueLine, prop.ValueColumn, name,
                  [&] { font->SetHeight(static_cast<int>(*n)); });
        } else if (SameText(part, "Color")) {
            const long long color = ColorValue(name, prop);
            Guard(prop.ValueLine, prop.ValueColumn, name,
                  [&] { font->SetColor(static_cast<TColor>(color)); });
        } else if (SameText(part, "Style")) {
            const long long style = SetFlags(FontStyleNames(), name, prop);
            Guard(prop.ValueLine, prop.ValueColumn, name,
                  [&] { font->SetStyle(static_cast<TFontStyles>(style)); });
        } else {
            Fail(prop.Line, prop.Column, std::string(p.Name) + " has no part " + std::string(part));
        }
    }

    // References may name objects written further down, so they wait until every object exists.
    void ResolveReferences() {
        for (const auto& ref : FReferences) {
            TComponent* target = nullptr;
            if (!ref.Name.empty()) {
                // Components owned by the root are searched first; the root's own name counts only
                // if none of them matches.
                target = FRoot.FindComponent(ref.Name);
                if (!target && SameText(FRoot.Name(), ref.Name)) target = &FRoot;
                if (!target) Fail(ref.Line, ref.Column, "unknown component " + ref.Name);
            }
            Guard(ref.Line, ref.Column, std::string(ref.Prop->Name),
                  [&] { ref.Prop->SetRef(*ref.Owner, target); });
            // Noted only once the setter has returned, so Rollback goes through the references
            // that were really set.
            FApplied.push_back(&ref);
        }
    }

    // Compares addresses only, so it can be asked about any pointer, null included.
    bool Created(const TComponent* c) const {
        return std::find(FCreated.begin(), FCreated.end(), c) != FCreated.end();
    }

    // Leaves the root as if no nested object had been read: the root drops references to what is
    // about to go, then everything created is freed, last created first.
    void Rollback() noexcept {
        for (const Reference* ref : FApplied) {
            // Only the root outlives the rollback, so references held by created components need
            // no clearing.
            if (ref->Owner != &FRoot || !ref->Prop->GetRef) continue;
            try {
                // Cleared only if the root still points at a created component; a reference to
                // anything else is left as it is.
                if (Created(ref->Prop->GetRef(FRoot))) ref->Prop->SetRef(FRoot, nullptr);
            } catch (...) {
            }
        }
        for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it) {
            // Only what the root still owns: a component may have freed another one.
            bool owned = false;
            // Deleting one component may already have freed others in the list. Only addresses are
            // compared, so a freed entry is never read, just skipped.
            for (int i = 0; i < FRoot.ComponentCount() && !owned; ++i)
                owned = FRoot.Components(i) == *it;
            if (owned) delete *it;
        }
        FCreated.clear();
    }

    struct Reference {
        // The component whose property is set, not an owner in the sense of Owner().
        TComponent* Owner;
        const TPropInfo* Prop;
        std::string Name; // empty: nil
        int Line;
        int Column;
    };

    TComponent& FRoot;
    std::vector<TComponent*> FCreated;
    std::vector<const TLayoutObject*> FCreatedAt;
    // FApplied points at these entries; a deque does not move its elements when one is added at
    // the end.
    std::deque<Reference> FReferences;
    std::vector<const Reference*> FApplied;
};

// ---- writer ----------------------------------------------------------------------------------

// Printable bytes go inside quotes (a quote doubled); bytes below #32 stand outside as #nn.
std::string QuoteString(std::string_view s) {
    // The only case with no byte to open a quote, so the empty pair is written here.
    if (s.empty()) return "''";
    std::string out;
    bool open = false;
    for (const char ch : s) {
        const auto u = static_cast<unsigned char>(ch);
        if (u < 0x20) {
            // Quotes close before a code and reopen after it: a, line feed, b becomes 'a'#10'b'. A
            // digit after a code therefore stands inside quotes and is not read as part of the
            // number.
            if (open) out += '\'';
            open = false;
            out += '#';
            out += std::to_string(u);
        } else {
            if (!open) out += '\'';
            open = true;
            if (ch == '\'') out += '\'';
            out += ch;
        }
    }
    if (open) out += '\'';
    return out;
}

std::string ColorText(long long color) {
    if (auto name = ColorToIdent(static_cast<TColor>(color))) return std::string(*name);
    // A negative colour is written in decimal, since its 64-bit hexadecimal form would be too
    // large for ColorValue to read back. Others get eight digits: 1193046 becomes $00123456.
    if (color < 0) return std::to_string(color);
    char buf[24];
    std::snprintf(buf, sizeof buf, "$%08llX", static_cast<unsigned long long>(color));
    return buf;
}

std::string SetText(const std::vector<TEnumName>& names, long long flags) {
    std::string out = "[";
    bool first = true;
    for (const auto& n : names) {
        // An entry with several bits is listed only when all of them are set, and one with value 0
        // is skipped because it would always match. Bits without a name are not written.
        if (n.Value == 0 || (flags & n.Value) != n.Value) continue;
        if (!first) out += ", ";
        out += n.Name;
        first = false;
    }
    return out + "]";
}

class Writer {
public:
    // Sorts the components under their holders first, so that WriteObject can simply walk down.
    // Siblings keep the order in which the root lists them.
    explicit Writer(const TComponent& root) : FRoot(root) {
        // Each owned component goes inside its parent when that parent is another of the root's
        // components, else directly inside the root.
        for (int i = 0; i < root.ComponentCount(); ++i) {
            const TComponent* c = root.Components(i);
            const TComponent* holder = &root;
            if (const auto* control = dynamic_cast<const TControl*>(c)) {
                const TControl* parent = control->Parent();
                // A parent that is the root itself, or that the root does not own, leaves the
                // component directly inside the root.
                if (parent && parent != c && parent->Owner() == &root) holder = parent;
            }
            FChildren[holder].push_back(c);
        }
    }

    std::string Write() {
        WriteObject(FRoot, 0);
        // Moves the text out, so a Writer serves for one call.
        return std::move(FOut);
    }

private:
    void Line(int depth, const std::string& text) {
        FOut.append(static_cast<std::size_t>(depth) * 2, ' ');
        FOut += text;
        FOut += '\n';
    }

    void WriteObject(const TComponent& c, int depth) {
        // Marked before its children are visited, so a loop of parents cannot lead back here.
        FWritten.insert(&c);
        const std::string cls(c.ClassName());
        Line(depth, c.Name().empty() ? "object " + cls : "object " + c.Name() + ": " + cls);
        // Properties are written before the children, because the parser accepts no property after
        // a nested object.
        for (const auto& p : c.ClassInfo().Props) WriteProp(c, p, depth + 1);
        if (auto it = FChildren.find(&c); it != FChildren.end())
            for (const TComponent* child : it->second)
                if (!FWritten.count(child)) WriteObject(*child, depth + 1);
        if (&c == &FRoot) {
            // Controls whose parents point at one another in a loop never come up above: they
            // go directly inside the root.
            for (int i = 0; i < FRoot.ComponentCount(); ++i)
                if (!FWritten.count(FRoot.Components(i))) WriteObject(*FRoot.Components(i), 1);
        }
        Line(depth, "end");
    }

    void WriteProp(const TComponent& c, const TPropInfo& p, int depth) {
        if (SameText(p.Name, "Name")) return; // the name stands after 'object'
        // A property without a Stored test counts as stored.
        if (p.Stored && !p.Stored(c)) return;
        const std::string name(p.Name);
        // Getters of owned objects take a mutable component; writing reads them only.
        auto& mc = const_cast<TComponent&>(c);
        switch (p.Kind) {
        case TPropKind::Strings: {
            const TStringList* list = p.Strings ? p.Strings(mc) : nullptr;
            // An empty list is left out, so reading the text back does not touch that list.
            if (!list || list->Count() == 0) return;
            Line(depth, name + ".Strings = (");
            // One item per line, with the closing parenthesis after the last one.
            for (int i = 0; i < list->Count(); ++i)
                Line(depth + 1,
                     QuoteString(list->Strings(i)) + (i + 1 == list->Count() ? ")" : ""));
            return;
        }
        case TPropKind::Font: {
            const TFont* font = p.Font ? p.Font(mc) : nullptr;
            if (!font) return;
            // The four parts are written whatever their values, with no comparison against
            // defaults.
            Line(depth, name + ".Name = " + QuoteString(font->Name()));
            Line(depth, name + ".Height = " + std::to_string(font->Height()));
            Line(depth, name + ".Color = " + ColorText(font->Color()));
            Line(depth, name + ".Style = " + SetText(FontStyleNames(), font->Style()));
            return;
        }
        case TPropKind::Component: {
            const TComponent* target = p.GetRef ? p.GetRef(c) : nullptr;
            // Only a target that ResolveReferences could find is written: it needs a name and must
            // be the root or one of the components the root owns.
            if (!target || target->Name().empty()) return;
            if (target != &FRoot && target->Owner() != &FRoot) return;
            Line(depth, name + " = " + target->Name());
            return;
        }
        case TPropKind::Event: {
            if (p.IsBound && !p.IsBound(c)) return;
            // Searched from the back, so the latest name recorded for the event wins. An event
            // with no recorded name is left out.
            for (auto it = c.EventBindings.rbegin(); it != c.EventBindings.rend(); ++it)
                if (SameText(it->first, p.Name)) {
                    Line(depth, name + " = " + it->second);
                    return;
                }
            return;
        }
        default:
            break;
        }
        if (!p.Get) return;
        const TPropValue v = p.Get(c);
        // Leaving out default values keeps the text short, but reading it back then relies on a
        // new component starting with the same default.
        if (p.Default && *p.Default == v) return;
        std::string text;
        if (const auto* n = std::get_if<long long>(&v)) {
            switch (p.Kind) {
            case TPropKind::Color:
                text = ColorText(*n);
                break;
            case TPropKind::Enum: {
                // The number stands unless a listed name matches; of several names for one value,
                // the first is used.
                text = std::to_string(*n);
                for (const auto& e : p.Names)
                    if (e.Value == *n) {
                        text = std::string(e.Name);
                        break;
                    }
                break;
            }
            case TPropKind::Set:
                text = SetText(p.Names, *n);
                break;
            default:
                text = std::to_string(*n);
                break;
            }
        } else if (const auto* b = std::get_if<bool>(&v)) {
            text = *b ? "True" : "False";
        } else if (const auto* s = std::get_if<std::string>(&v)) {
            text = QuoteString(*s);
        } else {
            return;
        }
        Line(depth, name + " = " + text);
    }

    const TComponent& FRoot;
    std::map<const TComponent*, std::vector<const TComponent*>> FChildren;
    std::set<const TComponent*> FWritten;
    std::string FOut;
};

// ---- resources -------------------------------------------------------------------------------

struct Resource {
    std::string Name;
    std::string Text;
};

// Entries are never removed, so a text handed out stays valid for the program's life.
std::deque<Resource>& Resources() {
    // Made on the first call, so a registration that runs while other static objects are being set
    // up finds the list ready. Adding to a deque leaves the stored texts where they are.
    static std::deque<Resource> resources;
    return resources;
}

} // namespace

TLayoutObject ParseLayout(std::string_view text) {
    // The size is checked before any token is read; the error points at the start of the text.
    if (text.size() > kLayoutMaxBytes)
        Fail(1, 1, "a layout may hold at most " + std::to_string(kLayoutMaxBytes) + " bytes");
    return Parser(text).ParseTop();
}

void ReadLayout(TComponent& root, const TLayoutObject& layout) {
    Reader(root).Read(layout);
}

void ReadLayout(TComponent& root, std::string_view text) {
    // The whole text is parsed before the root is touched, so a syntax error leaves the root
    // unchanged. The temporary tree lives until the read is over.
    ReadLayout(root, ParseLayout(text));
}

std::string WriteLayout(const TComponent& root) {
    return Writer(root).Write();
}

void RegisterLayoutResource(std::string_view name, std::string_view text) {
    // Both views are copied, so the caller's buffers may go away afterwards.
    Resources().push_back({std::string(name), std::string(text)});
}

std::string_view FindLayoutResource(std::string_view name) {
    const auto& r = Resources();
    // Searched from the newest entry, so registering a name again overrides the earlier text,
    // while views of the older one stay valid.
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        if (SameText(it->Name, name)) return it->Text;
    throw ELayoutError(0, 0, "no layout resource named " + std::string(name));
}

} // namespace vcl
