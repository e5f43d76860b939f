#pragma once
// Stored layouts: a small indented text format of our own.
//
//   object Form1: TForm1
//     Left = 32
//     Caption = 'Dayrule Demo'
//     Font.Height = -11
//     Font.Style = [fsBold]
//     OnCreate = FormCreate
//     object Memo1: TMemo
//       Lines.Strings = (
//         'Start Time(s)')
//     end
//   end
//
// Values: whole numbers (optionally negative, or $hex), 'quoted strings' ('' is a quote),
// identifiers (True, False, enum names, colour names, handler names, component names), ( ... )
// string lists, [ ... ] sets. Dotted paths reach an owned object's attributes (Font.Height) or an
// owned list (Lines.Strings, or the list property itself). A string is one or more pieces written
// without space between them: quoted text and #nn character codes ('a'#13#10'b'); pieces joined
// with + may stand on separate lines. `object TClass` without a name and colon is an unnamed
// object. Properties come before the nested objects of their object.
//
// Set properties: each TEnumName of TPropInfo::Names gives an identifier and its bit flag; the set
// travels as those flags or'ed together.
//
// The reader applies properties in the order written, through the published setters, except the
// contents of owned objects (string lists, fonts), which are filled in directly. Event properties
// bind to handlers the root component publishes by name (MethodAddress). Nested objects are
// created by class name through the class registry, owned by the root and parented to the
// enclosing control.

#include "../components/Component.h"
#include "../components/Property.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// A rejected layout: where, and a plain message. what() reads "line L, column C: message", or just
// the message when there is no position (line 0).
class ELayoutError : public std::runtime_error {
public:
    ELayoutError(int line, int column, const std::string& message)
        : std::runtime_error(line <= 0 ? message
                                       : "line " + std::to_string(line) + ", column " +
                                             std::to_string(column) + ": " + message),
          FLine(line), FColumn(column), FMessage(message) {}
    int Line() const { return FLine; }
    int Column() const { return FColumn; }
    const std::string& Message() const { return FMessage; }

private:
    int FLine;
    int FColumn;
    std::string FMessage;
};

// Limits that keep a hostile layout from exhausting the stack or memory.
inline constexpr std::size_t kLayoutMaxBytes = 1 << 20;
inline constexpr int kLayoutMaxDepth = 64; // objects nested in one another, the top one included
inline constexpr int kLayoutMaxObjects = 1024; // objects in one layout
inline constexpr std::size_t kLayoutMaxIdent = 255;
// The pixels (Width x Height) a layout may give one control, the root included, and all of its
// controls together: a form as large as the largest screens (8K UHD, 33.2 million pixels) filled
// with controls, at 4 bytes a pixel for a control's surface. Sizes count as the control will
// hold them (clamped to 16 bits, a negative one as 0). The reader refuses the Width or Height
// that would pass either limit, at its value and before its setter runs, so no surface is ever
// made for it. The 16-bit geometry stays whole: a ruler 32767 pixels wide may be 1024 high.
inline constexpr long long kLayoutMaxControlPixels = 1LL << 25;
inline constexpr long long kLayoutMaxPixels = 1LL << 26;

struct TLayoutProp {
    std::string Path; // "Left", "Font.Height", "Lines.Strings"
    TPropValue Value; // long long, std::string, TIdent (True, clRed, nil...), TSetValue, TListValue
    int Line = 0;     // where the path starts
    int Column = 0;
    int ValueLine = 0; // where the value starts
    int ValueColumn = 0;
};

struct TLayoutObject {
    std::string Name; // empty for an unnamed object
    std::string ClassName;
    std::vector<TLayoutProp> Props;
    std::vector<TLayoutObject> Children;
    int Line = 0; // the 'object' keyword
    int Column = 0;
    int NameLine = 0;
    int NameColumn = 0;
    int ClassLine = 0;
    int ClassColumn = 0;
};

// Parses the text; creates nothing. Throws ELayoutError.
TLayoutObject ParseLayout(std::string_view text);

// Applies a parsed layout to `root` (whose class must match the top object's, or descend from
// it): sets the root's name and properties, creates the nested objects. Throws ELayoutError
// (unknown class or property, value of the wrong kind, unknown handler); whatever it created
// before the failure is freed again, so the root is left without half-built children. The
// properties already applied to the root itself stay applied.
//
// Component references (PopupMenu = Menu1) are resolved once every object exists, so a reference
// may name an object written further down; then Loaded runs on every created component in
// creation order, and last on the root.
void ReadLayout(TComponent& root, const TLayoutObject& layout);
void ReadLayout(TComponent& root, std::string_view text);

// Writes `root` and the components it owns, each with the properties its storage rules say, in
// published order. Reading what was written gives the same values. A control is written inside
// its parent when the parent is one of the root's components, otherwise directly inside the root.
// A reference to a component that is neither the root nor one of its named components cannot be
// written and is left out.
std::string WriteLayout(const TComponent& root);

// Layouts compiled into the program by name ("TFORM1"); see the demo's layout source. Names
// compare case-insensitively; registering a name again replaces its text for later look-ups.
void RegisterLayoutResource(std::string_view name, std::string_view text);
// Throws ELayoutError(0, 0, ...) when there is none of that name.
std::string_view FindLayoutResource(std::string_view name);

} // namespace vcl
