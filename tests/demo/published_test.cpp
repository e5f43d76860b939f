// The published property tables: each class's rows by name, in published order, with their kinds,
// defaults and storage rules, written out by hand. A row lost, moved or given another default
// shows up here as one line of difference.

#include "demo/Unit1.h"
#include "platform/layout/Layout.h"
#include "platform/pixels/Color.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vcl;

namespace {

const char* KindName(TPropKind kind) {
    switch (kind) {
    case TPropKind::Integer:
        return "Integer";
    case TPropKind::Boolean:
        return "Boolean";
    case TPropKind::Color:
        return "Color";
    case TPropKind::String:
        return "String";
    case TPropKind::Enum:
        return "Enum";
    case TPropKind::Set:
        return "Set";
    case TPropKind::Strings:
        return "Strings";
    case TPropKind::Font:
        return "Font";
    case TPropKind::Component:
        return "Component";
    case TPropKind::Event:
        return "Event";
    }
    return "?";
}

// A default as a layout would spell it: enum and colour names, True/False, 'quoted' strings.
std::string DefaultText(const TPropInfo& p, const TPropValue& v) {
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "True" : "False";
    if (const auto* s = std::get_if<std::string>(&v)) return "'" + *s + "'";
    if (const auto* n = std::get_if<long long>(&v)) {
        for (const auto& e : p.Names)
            if (e.Value == *n) return std::string(e.Name);
        if (p.Kind == TPropKind::Color) return ColorToString(static_cast<TColor>(*n));
        return std::to_string(*n);
    }
    return "(another kind)";
}

// "Name: Kind", then " = default" when there is one, then ", stored by rule" when a rule decides
// whether the row is written.
std::vector<std::string> Rows(const TClassInfo& info) {
    std::vector<std::string> rows;
    for (const TPropInfo& p : info.Props) {
        std::string row = std::string(p.Name) + ": " + KindName(p.Kind);
        if (p.Default) row += " = " + DefaultText(p, *p.Default);
        if (p.Stored) row += ", stored by rule";
        rows.push_back(std::move(row));
    }
    return rows;
}

using Golden = std::vector<std::string>;

// A component publishes its name and tag; every control its place and size as well. The rest of
// a control's properties are declared by the bases and published by each class that shows them.
const Golden kComponent = {
    "Name: String, stored by rule", // never written: the name stands after 'object'
    "Tag: Integer = 0",
};
const Golden kControl = {
    "Name: String, stored by rule",
    "Tag: Integer = 0",
    "Left: Integer",
    "Top: Integer",
    "Width: Integer",
    "Height: Integer",
};

// The rows every windowless control publishes; the ruler publishes them again in its own order.
const Golden kPaintBox = {
    "Name: String, stored by rule", // never written: the name stands after 'object'
    "Tag: Integer = 0",
    "Left: Integer",
    "Top: Integer",
    "Width: Integer",
    "Height: Integer",
    "Align: Enum = alNone",
    "Color: Color, stored by rule", // while ParentColor is False
    "Cursor: Enum = crDefault",
    "DragCursor: Enum = crDrag",
    "DragMode: Enum = dmManual",
    "Enabled: Boolean = True",
    "Font: Font, stored by rule", // while ParentFont is False
    "Hint: String = ''",          // an empty hint is not written
    "ParentColor: Boolean = True",
    "ParentFont: Boolean = True",
    "ParentShowHint: Boolean = True",
    "PopupMenu: Component",
    "ShowHint: Boolean, stored by rule", // while ParentShowHint is False
    "Visible: Boolean = True",
    "OnClick: Event",
    "OnDblClick: Event",
    "OnDragDrop: Event",
    "OnDragOver: Event",
    "OnMouseDown: Event",
    "OnMouseMove: Event",
    "OnMouseUp: Event",
    "OnPaint: Event",
};

// The ruler's own properties, always stored and without defaults, then its ancestors' again
// unchanged, then the three the base publishes and the ruler does not declare again.
const Golden kDayrule = {
    "About: Strings",
    "Color: Color",
    "LineColor: Color",
    "ShadowColor: Color",
    "HighlightColor: Color",
    "DateBoxColor: Color",
    "LineSelectColor: Color",
    "DateTextFont: Font",
    "Date: String",
    "TimeSlots: Integer",
    "StartHour: Integer",
    "AMPMFormat: Boolean",
    "HalfHourIncrements: Boolean",
    "CenterTime: Boolean",
    "SelectedStart: Strings",
    "SelectedEnd: Strings",
    "SelectedColor: Color",
    "Align: Enum = alNone",
    "Cursor: Enum = crDefault",
    "DragCursor: Enum = crDrag",
    "DragMode: Enum = dmManual",
    "Enabled: Boolean = True",
    "Font: Font, stored by rule",
    "Height: Integer",
    "Hint: String = ''",
    "Left: Integer",
    "Name: String, stored by rule",
    "ParentShowHint: Boolean = True",
    "PopupMenu: Component",
    "ShowHint: Boolean, stored by rule",
    "Tag: Integer = 0",
    "Top: Integer",
    "Visible: Boolean = True",
    "Width: Integer",
    "OnClick: Event",
    "OnDblClick: Event",
    "OnDragDrop: Event",
    "OnDragOver: Event",
    "OnMouseDown: Event",
    "OnMouseMove: Event",
    "OnMouseUp: Event",
    "ParentColor: Boolean = True",
    "ParentFont: Boolean = True",
    "OnPaint: Event",
    "EditRanges: Boolean = False",
    "MergeRanges: Boolean = False",
    "FitLabels: Boolean = False",
    "EvenLines: Boolean = False",
    "RightToLeft: Boolean = False",
};

const Golden kButton = {
    "Name: String, stored by rule",
    "Tag: Integer = 0",
    "Left: Integer",
    "Top: Integer",
    "Width: Integer",
    "Height: Integer",
    "Caption: String",
    "Default: Boolean = False",
    "Font: Font, stored by rule",
    "ParentFont: Boolean = True",
    "TabOrder: Integer = -1",
    "Visible: Boolean = True",
    "OnClick: Event",
};

const Golden kRadioGroup = {
    "Name: String, stored by rule",
    "Tag: Integer = 0",
    "Left: Integer",
    "Top: Integer",
    "Width: Integer",
    "Height: Integer",
    "Caption: String",
    "Color: Color, stored by rule",
    "Font: Font, stored by rule",
    "Items: Strings",
    "ItemIndex: Integer = -1",
    "ParentColor: Boolean = True",
    "ParentFont: Boolean = True",
    "TabOrder: Integer = -1",
    "Visible: Boolean = True",
    "OnClick: Event",
};

// A memo has a colour of its own, the window colour, rather than its parent's.
const Golden kMemo = {
    "Name: String, stored by rule",
    "Tag: Integer = 0",
    "Left: Integer",
    "Top: Integer",
    "Width: Integer",
    "Height: Integer",
    "Align: Enum = alNone",
    "Color: Color = clWindow, stored by rule",
    "Font: Font, stored by rule",
    "Lines: Strings",
    "ParentColor: Boolean = False",
    "ParentFont: Boolean = True",
    "ReadOnly: Boolean = False",
    "ScrollBars: Enum = ssNone",
    "TabOrder: Integer = -1",
    "Visible: Boolean = True",
    "WordWrap: Boolean = True",
    "OnChange: Event",
};

// A form is button-face coloured unless its layout says otherwise.
const Golden kForm = {
    "Name: String, stored by rule",
    "Tag: Integer = 0",
    "Left: Integer",
    "Top: Integer",
    "Width: Integer",
    "Height: Integer",
    "Caption: String",
    "Color: Color = clBtnFace, stored by rule",
    "Font: Font, stored by rule",
    "PixelsPerInch: Integer",
    "TextHeight: Integer",
    "OnCreate: Event",
    "OnClick: Event",
};

TEST(PublishedTables, EveryClassPublishesItsRowsInOrder) {
    struct Case {
        const TClassInfo& Info;
        const Golden& Rows;
    } cases[] = {
        {TComponent::StaticClassInfo(), kComponent},
        {TControl::StaticClassInfo(), kControl},
        {TGraphicControl::StaticClassInfo(), kControl},
        {TWinControl::StaticClassInfo(), kControl},
        {TPaintBox::StaticClassInfo(), kPaintBox},
        {TDayrule::StaticClassInfo(), kDayrule},
        {TButton::StaticClassInfo(), kButton},
        {TRadioGroup::StaticClassInfo(), kRadioGroup},
        {TMemo::StaticClassInfo(), kMemo},
        {TForm::StaticClassInfo(), kForm},
        {TForm1::StaticClassInfo(), kForm}, // the demo's form adds handlers, not properties
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Info.Name));
        EXPECT_THAT(Rows(c.Info), ::testing::ElementsAreArray(c.Rows));
    }
}

TEST(Registration, TheUnitsStepRegistersEveryClassALayoutCanCreate) {
    RegisterUnit1();
    RegisterUnit1(); // a second call changes nothing
    for (const TClassInfo* info :
         {&TPaintBox::StaticClassInfo(), &TDayrule::StaticClassInfo(), &TForm::StaticClassInfo(),
          &TMemo::StaticClassInfo(), &TButton::StaticClassInfo(), &TRadioGroup::StaticClassInfo(),
          &TForm1::StaticClassInfo()}) {
        EXPECT_EQ(FindClass(info->Name), info) << info->Name;
        EXPECT_TRUE(info->Create) << info->Name << " can be created by name";
    }
    EXPECT_EQ(FindLayoutResource("TFORM1").substr(0, 20), "object Form1: TForm1");
}

} // namespace
