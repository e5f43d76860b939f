// The layout parser: the tree of objects and property values a layout text holds. It creates
// nothing; the reader does.
#include "platform/layout/Layout.h"
#include "platform/layout/LayoutLexer.h"

#include <string>

namespace vcl {

namespace {

using namespace layout_detail;

// Recursive descent over the tokens, one object at a time; the nesting depth and the number of
// objects are limited, so a hostile layout cannot exhaust the stack.
class TLayoutParser {
public:
    // The lexer keeps only a view, so the text must outlive the parser; the tokens hold copies of
    // their text.
    explicit TLayoutParser(std::string_view text) : FLex(text) {}

    TLayoutObject ParseTop() {
        TLayoutObject top = ParseObject(1);
        const Token& t = FLex.Peek();
        if (t.Kind != Tok::End)
            throw ELayoutError(t.Line, t.Column,
                               "expected the end of the layout after the last 'end', found " +
                                   DescribeToken(t));
        return top;
    }

private:
    // The lexer has no keyword tokens: 'object' and 'end' arrive as identifiers. A property line
    // therefore cannot begin with either word, though a part after a '.' can be one.
    static bool IsKeyword(const Token& t, std::string_view word) {
        return t.Kind == Tok::Ident && SameText(t.Text, word);
    }

    // Takes one object from its 'object' up to and including its 'end'. The loop only peeks at a
    // nested 'object', so the recursive call finds that token still waiting as its own head.
    TLayoutObject ParseObject(int depth) {
        Token head = FLex.Next();
        if (!IsKeyword(head, "object"))
            throw ELayoutError(head.Line, head.Column,
                               "expected 'object', found " + DescribeToken(head));
        // The top object has depth 1, so a depth equal to the limit still passes. The check comes
        // before the body is read, which stops the recursion at the first object that is too deep.
        if (depth > kLayoutMaxDepth)
            throw ELayoutError(head.Line, head.Column,
                               "objects are nested more than " + std::to_string(kLayoutMaxDepth) +
                                   " deep");
        // Counts over the whole layout, the top object included, not per level.
        if (++FObjects > kLayoutMaxObjects)
            throw ELayoutError(head.Line, head.Column,
                               "a layout holds at most " + std::to_string(kLayoutMaxObjects) +
                                   " objects");

        TLayoutObject obj;
        obj.Line = head.Line;
        obj.Column = head.Column;
        ParseNameAndClass(obj);
        for (;;) {
            // t refers to the lexer's look-ahead slot and must not be used once a branch below has
            // taken the token.
            const Token& t = FLex.Peek();
            if (t.Kind == Tok::End)
                throw ELayoutError(t.Line, t.Column,
                                   "expected 'end' of the object started at line " +
                                       std::to_string(obj.Line) + ", found the end of the layout");
            // 'end' and 'object' are identifiers too, so both tests must come before a token is
            // taken for a property name.
            if (IsKeyword(t, "end")) {
                FLex.Next();
                return obj;
            }
            if (IsKeyword(t, "object")) {
                obj.Children.push_back(ParseObject(depth + 1));
                continue;
            }
            if (t.Kind != Tok::Ident)
                throw ELayoutError(t.Line, t.Column,
                                   "expected a property name, 'object' or 'end', found " +
                                       DescribeToken(t));
            // Props and Children are separate lists, so a mixed order would be lost in the tree.
            // This rule keeps the order of the text recoverable: first the properties, then the
            // objects.
            if (!obj.Children.empty())
                throw ELayoutError(t.Line, t.Column, "properties come before the nested objects");
            obj.Props.push_back(ParseProp());
        }
    }

    // `Name: TClass`, or `TClass` alone for an unnamed object.
    void ParseNameAndClass(TLayoutObject& obj) {
        Token first = FLex.Next();
        if (first.Kind != Tok::Ident)
            throw ELayoutError(first.Line, first.Column,
                               "expected a component name after 'object', found " +
                                   DescribeToken(first));
        obj.NameLine = first.Line;
        obj.NameColumn = first.Column;
        // Only the token after the first identifier tells whether that was a name or a class.
        // `object Ok: TButton` gives both; `object TButton` leaves Name unset, and the name
        // position then equals that of the class.
        if (FLex.Peek().Kind == Tok::Colon) {
            FLex.Next();
            Token cls = FLex.Next();
            if (cls.Kind != Tok::Ident)
                throw ELayoutError(cls.Line, cls.Column,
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
    }

    TLayoutProp ParseProp() {
        Token name = FLex.Next();
        TLayoutProp prop;
        prop.Line = name.Line;
        prop.Column = name.Column;
        // The parts are joined again with single dots, so `Font . Name` becomes "Font.Name". An
        // identifier cannot contain a dot, so the reader can split the path without doubt.
        prop.Path = std::move(name.Text);
        while (FLex.Peek().Kind == Tok::Dot) {
            FLex.Next();
            Token part = FLex.Next();
            if (part.Kind != Tok::Ident)
                throw ELayoutError(part.Line, part.Column,
                                   "expected a name after '.', found " + DescribeToken(part));
            prop.Path += '.';
            prop.Path += part.Text;
        }
        Token eq = FLex.Next();
        if (eq.Kind != Tok::Equals)
            throw ELayoutError(eq.Line, eq.Column,
                               "expected '=' after property name, found " + DescribeToken(eq));
        // The position is copied before ParseValue runs, because its first Next empties the slot v
        // refers to.
        const Token& v = FLex.Peek();
        prop.ValueLine = v.Line;
        prop.ValueColumn = v.Column;
        prop.Value = ParseValue();
        return prop;
    }

    // A string followed by any number of `+ string`.
    std::string JoinStrings(std::string first) {
        // Line ends are skipped like spaces, so the '+' and the next piece may stand on a new
        // line: 'ab' + 'cd' gives abcd.
        while (FLex.Peek().Kind == Tok::Plus) {
            FLex.Next();
            Token s = FLex.Next();
            if (s.Kind != Tok::String)
                throw ELayoutError(s.Line, s.Column,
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
            // A bare name is kept as it is; the reader decides from the kind of the property
            // whether it means a component, a handler or something else.
            return TIdent{std::move(t.Text)};
        case Tok::LBracket: {
            TSetValue set;
            // The empty set needs its own test, since the loop below demands a name at its start
            // and after each comma. For the same reason `[a, ]` is refused.
            if (FLex.Peek().Kind == Tok::RBracket) {
                FLex.Next();
                return set;
            }
            for (;;) {
                Token item = FLex.Next();
                if (item.Kind != Tok::Ident)
                    throw ELayoutError(item.Line, item.Column,
                                       "expected a name in the set, found " + DescribeToken(item));
                set.Items.push_back(std::move(item.Text));
                Token sep = FLex.Next();
                if (sep.Kind == Tok::RBracket) return set;
                if (sep.Kind != Tok::Comma)
                    throw ELayoutError(sep.Line, sep.Column,
                                       "expected ',' or ']' in the set opened at line " +
                                           std::to_string(t.Line) + ", column " +
                                           std::to_string(t.Column) + ", found " +
                                           DescribeToken(sep));
            }
        }
        case Tok::LParen: {
            TListValue list;
            // Items have no separator and () returns at once with an empty list. ('a' 'b' + 'c')
            // holds two items, a and bc.
            for (;;) {
                Token item = FLex.Next();
                if (item.Kind == Tok::RParen) return list;
                if (item.Kind != Tok::String)
                    throw ELayoutError(
                        item.Line, item.Column,
                        "expected a quoted string or ')' in the list opened at line " +
                            std::to_string(t.Line) + ", column " + std::to_string(t.Column) +
                            ", found " + DescribeToken(item));
                list.Items.push_back(JoinStrings(std::move(item.Text)));
            }
        }
        default:
            throw ELayoutError(t.Line, t.Column,
                               "expected a value after '=', found " + DescribeToken(t));
        }
    }

    TLayoutLexer FLex;
    int FObjects = 0;
};

} // namespace

TLayoutObject ParseLayout(std::string_view text) {
    // Checked before a single token is read; a text of exactly the limit still passes. No token
    // exists yet, so the error points at the start.
    if (text.size() > kLayoutMaxBytes)
        throw ELayoutError(
            1, 1, "a layout may hold at most " + std::to_string(kLayoutMaxBytes) + " bytes");
    return TLayoutParser(text).ParseTop();
}

} // namespace vcl
