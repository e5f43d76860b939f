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
// owned list (Lines.Strings, or the list property itself).
//
// The reader applies properties in the order written, through the published setters, except the
// contents of owned objects (string lists, fonts), which are filled in directly. Event properties
// bind to handlers the root component publishes by name (MethodAddress). Nested objects are
// created by class name through the class registry, owned by the root and parented to the
// enclosing control.

#include "Component.h"
#include "Property.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// A rejected layout: where, and a plain message. what() reads "line L, column C: message".
class ELayoutError : public std::runtime_error {
public:
    ELayoutError(int line, int column, const std::string& message);
    int Line() const { return FLine; }
    int Column() const { return FColumn; }
    const std::string& Message() const { return FMessage; }

private:
    int FLine;
    int FColumn;
    std::string FMessage;
};

struct TLayoutProp {
    std::string Path; // "Left", "Font.Height", "Lines.Strings"
    TPropValue Value;
    int Line = 0;
    int Column = 0;
};

struct TLayoutObject {
    std::string Name;
    std::string ClassName;
    std::vector<TLayoutProp> Props;
    std::vector<TLayoutObject> Children;
    int Line = 0;
    int Column = 0;
};

// Parses the text; creates nothing. Throws ELayoutError.
TLayoutObject ParseLayout(std::string_view text);

// Applies a parsed layout to `root` (whose class must match the top object's, or descend from
// it): sets the root's name and properties, creates the nested objects. Throws ELayoutError
// (unknown class or property, value of the wrong kind, unknown handler); whatever it created
// before the failure is freed again, so the root is left without half-built children.
void ReadLayout(TComponent& root, const TLayoutObject& layout);
void ReadLayout(TComponent& root, std::string_view text);

// Writes `root` and the components it owns, each with the properties its storage rules say, in
// published order. Reading what was written gives the same values.
std::string WriteLayout(const TComponent& root);

// Layouts compiled into the program by name ("TFORM1"); see the demo's layout source.
void RegisterLayoutResource(std::string_view name, std::string_view text);
// Throws ELayoutError(0, 0, ...) when there is none of that name.
std::string_view FindLayoutResource(std::string_view name);

} // namespace vcl
