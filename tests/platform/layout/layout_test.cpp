// The stored-layout reader and writer on the platform's own controls.

#include "platform/components/Control.h"
#include "platform/layout/Layout.h"
#include "platform/pixels/Color.h"
#include "platform/text/StringList.h"
#include "support/CaseName.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace vcl;

namespace {

// A form-like root: a paint box that publishes two handlers and counts its Loaded calls.
class TTestRoot : public TPaintBox {
public:
    using TPaintBox::TPaintBox;

    // The variant returned carries the handler's type as well as its code, which lets the reader
    // tell a handler that does not exist (nullopt) from one of the wrong kind, such as
    // BoxMouseDown given to OnClick. The click handler captures this, so it must not be called
    // after the root is gone.
    std::optional<TMethod> MethodAddress(std::string_view name) const override {
        if (SameText(name, "BoxClick"))
            return TMethod{TNotifyEvent([this](TObject*) { ++Clicks; })};
        if (SameText(name, "BoxMouseDown"))
            return TMethod{TMouseEvent([](TObject*, TMouseButton, TShiftState, int, int) {})};
        return std::nullopt;
    }
    // Expected to be 1 after a successful read and 0 after a failed one.
    void Loaded() override { ++LoadedCalls; }

    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    static const TClassInfo& StaticClassInfo() {
        // The factory is null because the tests construct the root themselves and the reader only
        // fills it in. Props starts from a copy of the paint box's list, so the inherited
        // properties can be read and written here too.
        static const TClassInfo info{"TTestRoot", &TPaintBox::StaticClassInfo(), nullptr,
                                     TPaintBox::StaticClassInfo().Props};
        return info;
    }

    // Mutable because MethodAddress is const: the handler made there sees a const root and still
    // has to count.
    mutable int Clicks = 0;
    int LoadedCalls = 0;
};

// The values are single bits, so a set is their sum: woShadow and woWide together are 6. The long
// long base matches the type in which FOptions and TPropValue hold a set.
enum TWidgetOption : long long { woFrame = 1, woShadow = 2, woWide = 4 };

// A control with the kinds the platform's own controls do not publish: a string list and a set.
// Loaded records how much of the form existed when it ran.
class TTestWidget : public TPaintBox {
public:
    explicit TTestWidget(TComponent* owner) : TPaintBox(owner) {}

    // Hands out the widget's own list and has no matching setter, so a layout fills the existing
    // list in place. The widget keeps ownership.
    TStringList* Items() const { return FItems.get(); }
    long long Options() const { return FOptions; }
    void SetOptions(long long v) { FOptions = v; }
    // Relies on having an owner. The count covers everything the root owns, this widget included,
    // so a value of 2 in a tree of two components means that both existed before the first Loaded
    // call.
    void Loaded() override {
        LoadedWithSiblings = Owner()->ComponentCount();
        LoadedWithPopup = PopupMenu() != nullptr;
    }

    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    static const TClassInfo& StaticClassInfo() {
        // The lambda runs once, on the first call, and returns the finished description. It
        // extends the paint box's properties with the two extra kinds before the object becomes
        // const.
        static const TClassInfo info = [] {
            TClassInfo i{"TTestWidget", &TPaintBox::StaticClassInfo(),
                         [](TComponent* owner) -> TComponent* { return new TTestWidget(owner); },
                         TPaintBox::StaticClassInfo().Props};
            i.Props.push_back(props::Strings("Items", &TTestWidget::Items));
            // Names ties each identifier a layout may write to its bit. The setter thus receives
            // the bits already combined, and the writer can turn them back into names.
            TPropInfo options{"Options", TPropKind::Set};
            options.Names = {{"woFrame", woFrame}, {"woShadow", woShadow}, {"woWide", woWide}};
            // The casts here and in the setter are unchecked. They hold because this descriptor is
            // listed only in the widget's own class description.
            options.Get = [](const TComponent& c) {
                return TPropValue{static_cast<const TTestWidget&>(c).Options()};
            };
            options.Set = [](TComponent& c, const TPropValue& v) {
                static_cast<TTestWidget&>(c).SetOptions(std::get<long long>(v));
            };
            // Written as 0LL so that the default holds the same variant alternative as the
            // getter's result. Two TPropValues of different alternatives would not compare equal,
            // even for the same number.
            options.Default = 0LL;
            i.Props.push_back(std::move(options));
            return i;
        }();
        return info;
    }

    int LoadedWithSiblings = -1;
    bool LoadedWithPopup = false;

private:
    std::unique_ptr<TStringList> FItems = std::make_unique<TStringList>();
    long long FOptions = 0;
};

class LayoutTest : public ::testing::Test {
protected:
    // Runs before each test, so registering the same class again has to be harmless. The colours
    // are reset because system colours are shared state that could otherwise carry over from
    // another test.
    void SetUp() override {
        SystemColors::ResetToClassic();
        RegisterClass(TPaintBox::StaticClassInfo());
        RegisterClass(TTestWidget::StaticClassInfo());
        RegisterClass(TGraphicControl::StaticClassInfo()); // registered, but without a factory
    }

    // The cast to a reference throws std::bad_cast when the component has another class, so a
    // wrong type fails the test at this point instead of being used as a T.
    template <class T = TComponent> T& Child(TComponent& root, std::string_view name) {
        TComponent* c = root.FindComponent(name);
        EXPECT_NE(c, nullptr) << name;
        return dynamic_cast<T&>(*c);
    }
};

// Parsing alone looks up no class or property: identifiers stay TIdent, set items stay names, and
// a list stays a list. Each entry keeps its position, so that a later step can still report errors
// at the right place.
TEST_F(LayoutTest, ParseGivesTheTreeValuesAndPlaces) {
    const TLayoutObject top = ParseLayout("object Form1: TTestRoot\n"
                                          "  Left = -32\n"
                                          "  Color = $00FF8000\n"
                                          "  Hint = 'it''s'#13#10'two' +\n"
                                          "    ' lines'\n"
                                          "  Font.Style = [fsBold, fsItalic]\n"
                                          "  object TPaintBox\n"
                                          "  end\n"
                                          "  object W: TTestWidget\n"
                                          "    Items.Strings = (\n"
                                          "      'a'\n"
                                          "      '')\n"
                                          "    Align = alClient\n"
                                          "  end\n"
                                          "end\n");
    EXPECT_EQ(top.Name, "Form1");
    EXPECT_EQ(top.ClassName, "TTestRoot");
    ASSERT_EQ(top.Props.size(), 4u);
    EXPECT_EQ(top.Props[0].Value, TPropValue{-32LL});
    EXPECT_EQ(top.Props[1].Value, TPropValue{0x00FF8000LL});
    // The doubled quote stands for one, #13#10 joins the quoted parts that touch it, and the plus
    // sign carries the string on to the next line.
    EXPECT_EQ(top.Props[2].Value, TPropValue{std::string("it's\r\ntwo lines")});
    EXPECT_EQ(top.Props[3].Path, "Font.Style");
    EXPECT_EQ(top.Props[3].Value, (TPropValue{TSetValue{{"fsBold", "fsItalic"}}}));
    EXPECT_EQ(top.Props[3].Line, 6);
    EXPECT_EQ(top.Props[3].Column, 3);
    EXPECT_EQ(top.Props[3].ValueColumn, 16);

    ASSERT_EQ(top.Children.size(), 2u);
    // An object may leave out its name; the single word after "object" is then its class.
    EXPECT_EQ(top.Children[0].Name, "");
    EXPECT_EQ(top.Children[0].ClassName, "TPaintBox");
    const TLayoutObject& w = top.Children[1];
    EXPECT_EQ(w.Line, 9);
    EXPECT_EQ(w.ClassColumn, 13);
    ASSERT_EQ(w.Props.size(), 2u);
    // The empty string is kept as an item of its own and not dropped from the list.
    EXPECT_EQ(w.Props[0].Value, (TPropValue{TListValue{{"a", ""}}}));
    EXPECT_EQ(w.Props[1].Value, (TPropValue{TIdent{"alClient"}}));
}

// Goes through the whole path at once: plain values, parts of a font, handlers looked up on the
// root, a reference to an object further down, and nested controls.
TEST_F(LayoutTest, ReadAppliesValuesThroughTheDescriptors) {
    TTestRoot root(nullptr);
    ReadLayout(root, "object Form1: TTestRoot\n"
                     "  Width = 300\n"
                     "  Color = clRed\n"
                     "  Font.Name = 'Arial'\n"
                     "  Font.Height = -13\n"
                     "  Font.Color = clBlue\n"
                     "  Font.Style = [fsBold, fsUnderline]\n"
                     "  Cursor = crCross\n"
                     "  ShowHint = True\n"
                     "  OnClick = BoxClick\n"
                     "  PopupMenu = Menu\n" // written before the object it names
                     "  object W: TTestWidget\n"
                     "    Left = 5\n"
                     "    Items = (\n"
                     "      'one' 'two')\n"
                     "    Options = [woShadow, woWide]\n"
                     "    OnMouseDown = BoxMouseDown\n"
                     "  end\n"
                     "  object Menu: TPaintBox\n"
                     "  end\n"
                     "end\n");
    EXPECT_EQ(root.Name(), "Form1");
    EXPECT_EQ(root.Width(), 300);
    EXPECT_EQ(root.Color(), clRed);
    // Nothing in the text mentions ParentColor; assigning Color clears it, as the setter does when
    // called from code.
    EXPECT_FALSE(root.ParentColor());
    EXPECT_EQ(root.Font()->Name(), "Arial");
    EXPECT_EQ(root.Font()->Height(), -13);
    EXPECT_EQ(root.Font()->Color(), clBlue);
    EXPECT_EQ(root.Font()->Style(), fsBold | fsUnderline);
    EXPECT_FALSE(root.ParentFont()) << "setting the font's parts clears ParentFont";
    EXPECT_EQ(root.Cursor(), crCross);
    EXPECT_TRUE(root.ShowHint());
    root.Click();
    EXPECT_EQ(root.Clicks, 1);
    // The root records only its own event. The OnMouseDown of W, although its handler also comes
    // from the root, is not added to this list.
    ASSERT_EQ(root.EventBindings.size(), 1u);
    EXPECT_EQ(root.EventBindings[0], (std::pair<std::string, std::string>{"OnClick", "BoxClick"}));

    ASSERT_EQ(root.ComponentCount(), 2);
    auto& w = Child<TTestWidget>(root, "W");
    EXPECT_EQ(w.Owner(), &root);
    EXPECT_EQ(w.Parent(), &root);
    EXPECT_EQ(w.Left(), 5);
    // Two strings with only a space between them are two items; joining them would take a plus
    // sign.
    EXPECT_EQ(w.Items()->Lines(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(w.Options(), woShadow | woWide);
    EXPECT_TRUE(static_cast<bool>(w.OnMouseDown));
    EXPECT_EQ(w.Font()->Name(), "Arial") << "a nested control follows its parent's font";
    // Menu did not exist yet when its name was read, so the reference has to wait until the tree
    // is built.
    EXPECT_EQ(root.PopupMenu(), &Child(root, "Menu"));

    EXPECT_EQ(root.LoadedCalls, 1);
    EXPECT_EQ(w.LoadedWithSiblings, 2) << "Loaded runs once the whole tree exists";
}

// A number may take every value of 32 bits (a colour is one), the ends included.
TEST_F(LayoutTest, ANumberReadsToBothEndsOf32Bits) {
    // One step further, 2147483648, is among the rejected layouts. Both ends must arrive
    // unchanged, without passing through a narrower or unsigned type.
    for (const auto& [text, value] : {std::pair{"2147483647", INT32_MAX},
                                      std::pair{"-2147483648", INT32_MIN}}) {
        TTestRoot root(nullptr);
        ReadLayout(root, std::string("object F: TTestRoot\n  Color = ") + text + "\nend\n");
        EXPECT_EQ(root.Color(), value) << text;
    }
}

TEST_F(LayoutTest, PropertiesApplyInTheOrderWritten) {
    // Color clears ParentColor; ParentColor = True afterwards takes the parent's colour again.
    TTestRoot root(nullptr);
    // A and B hold the same two lines in opposite order, so a reader that sorted or grouped the
    // properties would give both the same colour and fail for one of them.
    ReadLayout(root, "object F: TTestRoot\n"
                     "  Color = clRed\n"
                     "  object A: TPaintBox\n"
                     "    Color = clLime\n"
                     "    ParentColor = True\n"
                     "  end\n"
                     "  object B: TPaintBox\n"
                     "    ParentColor = True\n"
                     "    Color = clLime\n"
                     "  end\n"
                     "end\n");
    EXPECT_EQ(Child<TControl>(root, "A").Color(), clRed);
    EXPECT_TRUE(Child<TControl>(root, "A").ParentColor());
    EXPECT_EQ(Child<TControl>(root, "B").Color(), clLime);
    EXPECT_FALSE(Child<TControl>(root, "B").ParentColor());
}

// The position is part of the contract: an error about a class, a property name or a value points
// at that very word, counted from 1.
struct BadLayout {
    const char* Text;
    int Line;
    int Column;
    const char* Message; // a part of the message
};

class LayoutRejects : public LayoutTest, public ::testing::WithParamInterface<BadLayout> {};

// Each case fails at a different stage, some while parsing and some while applying values or
// resolving references, yet all must leave the root with just the component it had before.
TEST_P(LayoutRejects, WithLineColumnAndNothingHalfBuilt) {
    const BadLayout& c = GetParam();
    TTestRoot root(nullptr);
    // Declared after the root, so it is destroyed first, while its owner still exists. It lives on
    // the stack, so the clean-up after a failed read must not delete it.
    TPaintBox kept(&root); // a component of the root before the read stays
    kept.SetName("Kept");
    try {
        ReadLayout(root, c.Text);
        FAIL() << "accepted: " << c.Text;
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Line(), c.Line) << e.what();
        EXPECT_EQ(e.Column(), c.Column) << e.what();
        EXPECT_NE(e.Message().find(c.Message), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).rfind("line " + std::to_string(c.Line) + ", column " +
                                                  std::to_string(c.Column) + ": ",
                                              0),
                  0u)
            << e.what();
    }
    // Asserted, because the next check reads component 0.
    ASSERT_EQ(root.ComponentCount(), 1) << "what the failed read created is freed";
    EXPECT_EQ(root.Components(0), &kept);
    EXPECT_EQ(root.PopupMenu(), nullptr);
}

// One object per line without indentation, so the object at depth n opens on line n, column 1. The
// closing lines come after all the opening ones.
std::string Nested(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "object TPaintBox\n";
    for (int i = 0; i < depth; ++i) text += "end\n";
    return text;
}

// One level more than allowed, so the error is expected on line kLayoutMaxDepth + 1. The text is
// kept at namespace scope because its BadLayout stores only a pointer to the characters.
const std::string kTooDeep = Nested(kLayoutMaxDepth + 1);

// The root and `children` unnamed boxes in it; the box i (from 1) opens on line 2i, column 3.
std::string Flat(int children) {
    std::string text = "object F: TTestRoot\n";
    for (int i = 0; i < children; ++i) text += "  object TPaintBox\n  end\n";
    return text + "end\n";
}

// 1025 objects: the root and 1024 boxes, the last of which is one too many.
const std::string kTooMany = Flat(1024);
// The first of the two unreadable bytes is the one reported, by its code (#1), since it has no
// printable form to show.
const std::string kGarbage = std::string("object F: TTestRoot\n  \x01\xff\n");

INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutRejects,
    ::testing::Values(
        BadLayout{"object F: TTestRoot\n  Left = 1\n", 3, 1, "expected 'end'"},
        BadLayout{"object F: TTestRoot\n  object A: TNoSuchClass\n  end\nend", 2, 13,
                  "unknown class TNoSuchClass"},
        BadLayout{"object F: TTestRoot\n  object A: TPaintBox\n    Lefty = 3\n  end\nend", 3, 5,
                  "unknown property Lefty"},
        BadLayout{"object F: TTestRoot\n  Left = 'x'\nend", 2, 10, "needs a whole number"},
        BadLayout{"object F: TTestRoot\n  Left = 2147483648\nend", 2, 10, "out of range"},
        BadLayout{"object F: TTestRoot\n  Enabled = Maybe\nend", 2, 13, "True or False"},
        BadLayout{"object F: TTestRoot\n  Color = clPlaid\nend", 2, 11, "unknown colour"},
        BadLayout{"object F: TTestRoot\n  Align = alMiddle\nend", 2, 11, "unknown value alMiddle"},
        BadLayout{"object F: TTestRoot\n  Font.Style = [fsBold, fsBlink]\nend", 2, 16,
                  "unknown item fsBlink"},
        BadLayout{"object F: TTestRoot\n  Font.Weight = 3\nend", 2, 3, "Font has no part Weight"},
        BadLayout{"object F: TTestRoot\n  Hint = 'open\nend", 2, 10, "unterminated string"},
        BadLayout{"object F: TTestRoot\n  object W: TTestWidget\n    Items = (\n      'a'\n  end\n"
                  "end\n",
                  5, 3, "expected a quoted string or ')'"},
        BadLayout{"object F: TTestRoot\n  object W: TTestWidget\n    Items = ('a'\n", 4, 1,
                  "list opened at line 3, column 13"},
        BadLayout{"object F: TTestRoot\n  Left 3\nend", 2, 8, "expected '=' after property name"},
        BadLayout{"object F: TTestRoot\n  Left = 99999999999999999999\nend", 2, 10,
                  "number is out of range"},
        BadLayout{"object F: TTestRoot\n  Hint = #300\nend", 2, 10, "character code"},
        BadLayout{"object F: TTestRoot\n  OnClick = Nowhere\nend", 2, 13, "unknown handler"},
        BadLayout{"object F: TTestRoot\n  OnClick = BoxMouseDown\nend", 2, 13, "does not fit"},
        BadLayout{"object F: TTestRoot\n  PopupMenu = A\n  object B: TPaintBox\n  end\nend", 2, 15,
                  "unknown component A"},
        BadLayout{"object F: TTestRoot\n  object A: TPaintBox\n  end\n"
                  "  object a: TPaintBox\n  end\nend",
                  4, 10, "already exists"},
        BadLayout{"object F: TTestRoot\n  object A: TPaintBox\n  end\n  Left = 1\nend", 4, 3,
                  "properties come before"},
        BadLayout{"object F: TTestRoot\nend\nend", 3, 1, "expected the end of the layout"},
        BadLayout{"object F: TPaintBoxes\nend", 1, 11, "cannot be read into a TTestRoot"},
        BadLayout{"object F: TTestRoot\n  object A: TGraphicControl\n  end\nend", 2, 13,
                  "cannot be created"},
        BadLayout{"Left = 1", 1, 1, "expected 'object'"},
        BadLayout{kTooDeep.c_str(), kLayoutMaxDepth + 1, 1, "nested more than"},
        BadLayout{kTooMany.c_str(), 2048, 3, "at most 1024 objects"},
        BadLayout{kGarbage.c_str(), 2, 3, "unexpected character #1"}),
    vcl::testing::CaseNameBy<&BadLayout::Message>());

// As many objects as a layout may hold (1024, the root counted), and as deep as it may nest
// them (64).
TEST_F(LayoutTest, ALayoutAtItsLimitsReads) {
    TTestRoot flat(nullptr);
    // The root counts towards the limit, so 1023 children make exactly 1024 objects. One more
    // child gives the rejected text kTooMany.
    ReadLayout(flat, Flat(1023));
    EXPECT_EQ(flat.ComponentCount(), 1023);
    TPaintBox deep(nullptr);
    ReadLayout(deep, Nested(64));
    // The root is the first of the 64 levels. The other 63 objects are all owned directly by it,
    // however deep their parents nest, so ComponentCount sees every one.
    EXPECT_EQ(deep.ComponentCount(), 63);
}

TEST_F(LayoutTest, FailureInTheReferencesLeavesTheRootWithoutDanglingOnes) {
    // The root's PopupMenu is set to a created object first; the next reference fails, so the
    // created object goes and the root must not keep pointing at it.
    TTestRoot root(nullptr);
    // The created Menu exists and the root already refers to it when the lookup of Missing fails.
    // Loaded must not have run either, because it comes only after every reference is resolved.
    EXPECT_THROW(ReadLayout(root, "object F: TTestRoot\n"
                                  "  PopupMenu = Menu\n"
                                  "  object Menu: TPaintBox\n"
                                  "    PopupMenu = Missing\n"
                                  "  end\n"
                                  "end\n"),
                 ELayoutError);
    EXPECT_EQ(root.ComponentCount(), 0);
    EXPECT_EQ(root.PopupMenu(), nullptr);
    EXPECT_EQ(root.LoadedCalls, 0);
}

TEST_F(LayoutTest, SetterFailuresBecomeLayoutErrorsAtTheirLine) {
    TTestRoot root(nullptr);
    try {
        ReadLayout(root, "object F: TTestRoot\n  object W: TTestWidget\n"
                         "    Name = '9lives'\n  end\nend\n");
        FAIL();
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Line(), 3);
        EXPECT_EQ(e.Column(), 12);
        EXPECT_NE(e.Message().find("not a valid component name"), std::string::npos) << e.what();
    }
    EXPECT_EQ(root.ComponentCount(), 0);
}

TEST_F(LayoutTest, WriterFollowsTheStorageRules) {
    TTestRoot root(nullptr);
    root.SetName("Form1");
    root.SetBounds(1, 2, 300, 200);
    root.Font()->SetName("Arial"); // clears ParentFont, so the font is stored
    // Owned by the root, which deletes it. Owner and parent are separate, so SetParent is what
    // places the widget inside the root as a control.
    auto* w = new TTestWidget(&root);
    w->SetName("W");
    w->SetParent(&root);
    w->SetBounds(10, 20, 30, 40);
    w->SetHint("it's\ttabbed");
    w->SetOptions(woFrame | woWide);
    w->Items()->Add("x");
    w->Items()->Add("'quoted'");
    // Has an owner but no parent, so it has no enclosing control to be written under.
    auto* bare = new TPaintBox(&root); // unnamed, no parent: directly inside the root
    bare->SetVisible(false);

    // Position and size are written even when they hold their defaults, as for the bare box, while
    // other properties appear only when they differ. Once ParentFont is False all four font parts
    // are written; W follows its parent's font and writes none. A tab cannot stand inside quotes,
    // so the hint is split around #9, and each quote in a string is doubled.
    EXPECT_EQ(WriteLayout(root), "object Form1: TTestRoot\n"
                                 "  Left = 1\n"
                                 "  Top = 2\n"
                                 "  Width = 300\n"
                                 "  Height = 200\n"
                                 "  Font.Name = 'Arial'\n"
                                 "  Font.Height = -11\n"
                                 "  Font.Color = clWindowText\n"
                                 "  Font.Style = []\n"
                                 "  ParentFont = False\n"
                                 "  object W: TTestWidget\n"
                                 "    Left = 10\n"
                                 "    Top = 20\n"
                                 "    Width = 30\n"
                                 "    Height = 40\n"
                                 "    Hint = 'it''s'#9'tabbed'\n"
                                 "    Items.Strings = (\n"
                                 "      'x'\n"
                                 "      '''quoted''')\n"
                                 "    Options = [woFrame, woWide]\n"
                                 "  end\n"
                                 "  object TPaintBox\n"
                                 "    Left = 0\n"
                                 "    Top = 0\n"
                                 "    Width = 105\n"
                                 "    Height = 105\n"
                                 "    Visible = False\n"
                                 "  end\n"
                                 "end\n");
}

// A character code is decimal (#65) or, after '$', hexadecimal in either letter case (#$41,
// #$7e); both reach 255 and no further.
TEST_F(LayoutTest, CharacterCodesAreDecimalOrHexadecimal) {
    // Text is a std::string so that it can be compared with the string alternative of TPropValue.
    struct Case {
        const char* Value;
        std::string Text;
    } cases[] = {
        {"#65", "A"},      {"#$41", "A"},         {"#$7e", "~"},
        {"#$7E'x'", "~x"}, {"#10#$0D", "\n\r"},   {"#255", "\xff"},
        {"#$FF", "\xff"},  {"'a'#$20'b'", "a b"}, {"#$09#9", "\t\t"},
        {"#$ff", "\xff"},  {"#$af", "\xaf"},
    };
    // Codes and quoted parts that touch form one string: "#10#$0D" gives two characters, and in
    // "#$7E'x'" the quote ends the hexadecimal digits.
    for (const Case& c : cases) {
        const TLayoutObject top =
            ParseLayout(std::string("object F: TTestRoot\n  Hint = ") + c.Value + "\nend\n");
        ASSERT_EQ(top.Props.size(), 1u) << c.Value;
        EXPECT_EQ(top.Props[0].Value, TPropValue{c.Text}) << c.Value;
    }
    // The same value in both notations, one above the largest byte.
    for (const char* tooBig : {"#256", "#$100"})
        EXPECT_THROW(
            ParseLayout(std::string("object F: TTestRoot\n  Hint = ") + tooBig + "\nend\n"),
            ELayoutError)
            << tooBig;
}

TEST_F(LayoutTest, WhatWasWrittenReadsBackToTheSameValues) {
    TTestRoot root(nullptr);
    // Uses forms the writer would not choose, and values that are easily lost: a NUL and other
    // control characters, a negative colour, an empty list item, and a reference from a nested
    // widget back to the root by its name.
    ReadLayout(root, "object Form1: TTestRoot\n"
                     "  Color = $00123456\n"
                     "  Hint = #0#31'x'#127\n"
                     "  PopupMenu = Panel\n"
                     "  OnClick = BoxClick\n"
                     "  object Panel: TTestWidget\n"
                     "    Color = -5\n"
                     "    DragMode = dmAutomatic\n"
                     "    ShowHint = False\n"
                     "    Tag = -7\n"
                     "    Items.Strings = ('' #13#10 'a' + 'b')\n"
                     "    object Inner: TTestWidget\n"
                     "      ParentFont = False\n"
                     "      Options = [woShadow]\n"
                     "      PopupMenu = Form1\n"
                     "    end\n"
                     "  end\n"
                     "end\n");
    // The text above need not match the writer's style, so the comparison is between two written
    // texts: what is written from the second root must equal what was written from the first.
    const std::string first = WriteLayout(root);
    TTestRoot again(nullptr);
    ReadLayout(again, first);
    EXPECT_EQ(WriteLayout(again), first);

    EXPECT_EQ(again.Color(), 0x123456);
    // The length is given because the string starts with a NUL, which would otherwise end it at
    // once.
    EXPECT_EQ(again.Hint(), std::string("\0\x1fx\x7f", 4));
    EXPECT_EQ(again.PopupMenu(), again.FindComponent("Panel"));
    auto& panel = Child<TTestWidget>(again, "Panel");
    auto& inner = Child<TTestWidget>(again, "Inner");
    EXPECT_EQ(panel.Color(), -5);
    EXPECT_EQ(panel.DragMode(), dmAutomatic);
    // Writing ShowHint = False still counts as setting it, so the control must stop following its
    // parent after the round trip too.
    EXPECT_FALSE(panel.ParentShowHint());
    EXPECT_EQ(panel.Tag(), -7);
    // A space separates items, while touching codes and a plus sign join: '' is the first item,
    // #13#10 the second, and 'a' + 'b' the third.
    EXPECT_EQ(panel.Items()->Lines(), (std::vector<std::string>{"", "\r\n", "ab"}));
    EXPECT_EQ(inner.Parent(), &panel) << "a control is written inside its parent";
    EXPECT_FALSE(inner.ParentFont());
    EXPECT_EQ(inner.Options(), woShadow);
    EXPECT_EQ(inner.PopupMenu(), &again);
    EXPECT_TRUE(inner.LoadedWithPopup) << "references are resolved before Loaded";
    ASSERT_EQ(again.EventBindings.size(), 1u);
    // A bound function object cannot tell its own name, so the name is kept beside it for OnClick
    // to survive being written and read again.
    EXPECT_EQ(again.EventBindings[0].second, "BoxClick");
}

TEST_F(LayoutTest, ResourcesAreFoundByName) {
    // Names ignore case, for looking up as well as for registering: the second registration, in
    // small letters, replaces the text of the first.
    RegisterLayoutResource("TLAYOUTTEST", "object A: TPaintBox\nend\n");
    EXPECT_EQ(FindLayoutResource("TLayoutTest"), "object A: TPaintBox\nend\n");
    // Only a view, so its characters must outlive the replacement below. Freeing or overwriting
    // the old text on registration would leave this view dangling.
    const std::string_view before = FindLayoutResource("TLAYOUTTEST");
    RegisterLayoutResource("tlayouttest", "object B: TPaintBox\nend\n");
    EXPECT_EQ(FindLayoutResource("TLAYOUTTEST"), "object B: TPaintBox\nend\n");
    EXPECT_EQ(before, "object A: TPaintBox\nend\n") << "a text handed out stays valid";
    try {
        (void)FindLayoutResource("NOSUCH");
        FAIL();
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Line(), 0);
        EXPECT_STREQ(e.what(), "no layout resource named NOSUCH");
    }
}

} // namespace
