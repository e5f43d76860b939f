/*
 * Checks ownership, paint requests, sizing, events, inherited settings, fonts and colours by
 * driving real components without a window. A Probe reports its paints and its destruction through
 * counters, and requests are delivered when ProcessPaintMessages is called. The paint queue, the
 * paint hook and the system colour table are shared by the whole process. Tests that count paints
 * therefore drain the queue first, and those that use the hook or the colours put them back or
 * reset them.
 */
#include "platform/components/Control.h"
#include "platform/pixels/Color.h"
#include "platform/text/Errors.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

using namespace vcl;

namespace {

// Counts its own destruction and its paints.
class Probe : public TPaintBox {
public:
    // The counter is borrowed and may be null. When given, it must outlive the probe, because the
    // destructor writes to it.
    Probe(TComponent* owner, int* destroyed) : TPaintBox(owner), FDestroyed(destroyed) {}
    ~Probe() override {
        if (FDestroyed) ++*FDestroyed;
    }
    int Paints = 0;

protected:
    void Paint() override { ++Paints; }

private:
    int* FDestroyed;
};

} // namespace

TEST(Component, OwnerFreesWhatItOwnsAndAChildFreedFirstLeavesItsOwner) {
    // Declared before the owner, so it is still there when the owner frees the remaining probes.
    int destroyed = 0;
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* a = new Probe(owner.get(), &destroyed);
    new Probe(owner.get(), &destroyed);
    new Probe(owner.get(), &destroyed);
    EXPECT_EQ(owner->ComponentCount(), 3);
    // Deleting a child by hand must take it off its owner's list. Otherwise the reset below would
    // free it a second time; instead the count goes from 1 to 3 for the two probes left.
    delete a;
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(owner->ComponentCount(), 2);
    owner.reset();
    EXPECT_EQ(destroyed, 3);
}

TEST(Component, NamesAreIdentifiersUniqueAmongTheOwnersComponents) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("Memo1");
    // Lookup ignores case, and so does the uniqueness check: MEMO1 is refused below because Memo1
    // is taken.
    EXPECT_EQ(owner.FindComponent("memo1"), a);
    EXPECT_THROW(b->SetName("MEMO1"), EComponentError);
    EXPECT_THROW(b->SetName("1abc"), EComponentError);
    EXPECT_THROW(b->SetName("a b"), EComponentError);
    // A refused name changes nothing, so the component keeps the empty name it started with.
    EXPECT_EQ(b->Name(), "");
    b->SetName("Memo2");
    EXPECT_EQ(owner.FindComponent("Memo2"), b);
}

TEST(PaintPump, OneWmPaintForAnyNumberOfRequests) {
    ProcessPaintMessages();
    Probe p(nullptr, nullptr);
    // Delivers whatever creating the probe may have queued. Paints is then zeroed, so the count
    // covers the ten calls alone.
    ProcessPaintMessages();
    p.Paints = 0;
    for (int i = 0; i < 10; ++i) p.Invalidate();
    EXPECT_TRUE(PaintPending());
    EXPECT_EQ(ProcessPaintMessages(), 1);
    EXPECT_EQ(p.Paints, 1);
    EXPECT_EQ(ProcessPaintMessages(), 0);
    // A lower bound, since requests made before the loop may be counted too. Requests add up even
    // though they merge into one paint.
    EXPECT_EQ(p.RepaintRequests() >= 10, true);
}

TEST(PaintPump, ADestroyedControlGetsNoPaintAndTheHookFiresOncePerBatch) {
    ProcessPaintMessages();
    int hooks = 0;
    // The hook captures a local by reference, so the previous one, returned here, has to be put
    // back before the test ends.
    auto old = SetPaintRequestHook([&] { ++hooks; });
    {
        Probe p(nullptr, nullptr);
        Probe q(nullptr, nullptr);
        p.Invalidate();
        q.Invalidate();
    }
    // The hook fires when the queue stops being empty. The second control joins a batch already
    // announced, so the count stays at 1.
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(ProcessPaintMessages(), 0) << "both left the queue when they were destroyed";
    SetPaintRequestHook(std::move(old));
}

TEST(Control, SizingResizesTheSurfaceAtOnceAndMarksTheControl) {
    ProcessPaintMessages();
    TPaintBox b(nullptr);
    ProcessPaintMessages();
    b.Canvas()->SetPixel(3, 3, clRed);
    b.SetWidth(50);
    EXPECT_TRUE(b.PaintRequested());
    EXPECT_EQ(b.Surface().Width(), 50);
    EXPECT_EQ(b.Canvas()->Pixel(3, 3), clRed) << "pixels that still fit are kept";
    // The two sides are treated differently. A width of -4 is kept as the control's width but
    // gives a surface 0 pixels wide, while a height of 100000 is cut to the largest signed 16-bit
    // value.
    b.SetBounds(0, 0, -4, 100000);
    EXPECT_EQ(b.Width(), -4);
    EXPECT_EQ(b.Height(), 32767) << "16-bit pixels";
    EXPECT_EQ(b.Surface().Width(), 0);
    ProcessPaintMessages();
}

// A windowless control's surface holds at most 2^25 = 33,554,432 pixels: the width is kept and
// the height held to what fits, worked out by hand.
TEST(Control, AWindowlessControlKeepsItsWidthAndHoldsItsHeightToTheLimit) {
    struct Case {
        const char* Name;
        int Width, Height;
        int KeptHeight;
    } cases[] = {
        {"16 bits both ways: 33,553,408 pixels fit, one row more would not", 32767, 32767, 1024},
        {"8192 wide: 4096 rows exactly", 8192, 8192, 4096},
        {"an 8K screen: 33,177,600 pixels", 7680, 4320, 4320},
        {"one column, every row", 1, 32767, 32767},
        {"no width, no pixels", -4, 100000, 32767},
    };
    ProcessPaintMessages();
    for (const auto& c : cases) {
        TPaintBox b(nullptr);
        b.SetBounds(0, 0, c.Width, c.Height);
        // The width is limited by the 16-bit range alone; the pixel limit is met by lowering the
        // height.
        EXPECT_EQ(b.Width(), std::clamp(c.Width, -32768, 32767)) << c.Name;
        EXPECT_EQ(b.Height(), c.KeptHeight) << c.Name;
        EXPECT_EQ(b.Surface().Height(), c.KeptHeight) << c.Name;
    }
    TPaintBox tall(nullptr);
    // 1000 x 32767 is 32,767,000 pixels, which fits, so the full height stands until the control
    // is widened.
    tall.SetBounds(0, 0, 1000, 32767);
    tall.SetWidth(32767);
    EXPECT_EQ(tall.Height(), 1024) << "widening lowers the height to fit";
    ProcessPaintMessages();
}

// At ratio 2 a control of 4096 x 2048 has exactly 2^25 physical pixels; one column more and it
// is drawn at 1 until it is that small again.
TEST(Control, ARatioThatWouldPassTheLimitIsDrawnAtOne) {
    ProcessPaintMessages();
    TPaintBox b(nullptr);
    b.SetBounds(0, 0, 4096, 2048);
    b.SetScale(2);
    EXPECT_EQ(b.Scale(), 2);
    EXPECT_EQ(b.Surface().Width(), 8192);
    EXPECT_EQ(b.Surface().Height(), 4096);
    // At ratio 2 this would need 8194 x 4096 = 33,562,624 pixels, just over the limit. Scale
    // reports the ratio in use, while the one asked for is remembered.
    b.SetWidth(4097);
    EXPECT_EQ(b.Scale(), 1);
    EXPECT_EQ(b.Surface().Width(), 4097);
    EXPECT_EQ(b.Surface().Height(), 2048);
    b.SetWidth(4096);
    EXPECT_EQ(b.Scale(), 2) << "the ratio asked for comes back";
    EXPECT_EQ(b.Surface().Width(), 8192);
    b.SetWidth(5000);
    // 15000 x 6144 is over 92 million pixels, so 3 is only remembered. It takes effect once the
    // control shrinks to 100 x 50, giving a surface 300 wide.
    b.SetScale(3);
    EXPECT_EQ(b.Scale(), 1) << "a new ratio that does not fit either";
    b.SetBounds(0, 0, 100, 50);
    EXPECT_EQ(b.Scale(), 3);
    EXPECT_EQ(b.Surface().Width(), 300);
    ProcessPaintMessages();
}

TEST(Control, BaseMouseHandlersRaiseTheBoundEvents) {
    TPaintBox b(nullptr);
    std::string log;
    b.OnMouseDown = [&](TObject* s, TMouseButton btn, TShiftState sh, int x, int y) {
        EXPECT_EQ(s, &b);
        log += "down " + std::to_string(static_cast<int>(btn)) + " " + std::to_string(sh) + " " +
               std::to_string(x) + "," + std::to_string(y) + ";";
    };
    b.OnMouseMove = [&](TObject*, TShiftState, int x, int y) {
        log += "move " + std::to_string(x) + "," + std::to_string(y) + ";";
    };
    b.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        log += "up " + std::to_string(x) + "," + std::to_string(y) + ";";
    };
    b.MouseDown(mbRight, ssCtrl, 5, 6);
    b.MouseMove(0, -7, 8);
    b.MouseUp(mbRight, 0, 9, 10);
    // The numbers after "down" are the button's value, 1 for mbRight, and the shift state, 4 for
    // ssCtrl. Negative coordinates reach the handler unchanged.
    EXPECT_EQ(log, "down 1 4 5,6;move -7,8;up 9,10;");
    TPaintBox quiet(nullptr);
    quiet.MouseDown(mbLeft, 0, 1, 1); // nothing bound: nothing happens
}

TEST(Control, ChangingTheFontClearsParentFontAndFollowingTheParentDoesNot) {
    TPaintBox parent(nullptr);
    TPaintBox child(nullptr);
    child.SetParent(&parent);
    EXPECT_TRUE(child.ParentFont());
    parent.Font()->SetName("Arial");
    EXPECT_EQ(child.Font()->Name(), "Arial");
    EXPECT_TRUE(child.ParentFont());
    // A change made on the child's own font ends the following, so the parent's next font name no
    // longer reaches it and Arial stays.
    child.Font()->SetHeight(-20);
    EXPECT_FALSE(child.ParentFont());
    parent.Font()->SetName("DejaVu Sans");
    EXPECT_EQ(child.Font()->Name(), "Arial");
    child.SetParent(nullptr);
}

// ParentShowHint takes the parent's ShowHint when switched on; choosing ShowHint switches it off.
TEST(Control, ParentShowHintTakesTheParentsShowHint) {
    TPaintBox parent(nullptr);
    TPaintBox child(nullptr);
    child.SetParent(&parent);
    parent.SetShowHint(true);
    child.SetShowHint(false);
    EXPECT_FALSE(child.ParentShowHint());
    child.SetParentShowHint(true);
    EXPECT_TRUE(child.ShowHint());
    // The child took true when ParentShowHint was switched on. This later change does not alter
    // what it shows after switching off.
    parent.SetShowHint(false);
    child.SetParentShowHint(false);
    EXPECT_TRUE(child.ShowHint()) << "switching it off keeps what the child shows";
    TPaintBox alone(nullptr);
    alone.SetParentShowHint(true);
    EXPECT_FALSE(alone.ShowHint()) << "no parent to take it from";
    child.SetParent(nullptr);
}

TEST(Control, PublishedDefaultsOfTheBase) {
    // Must come before the FindClass lookup below, which searches by name among the registered
    // classes.
    RegisterCoreClasses();
    TPaintBox b(nullptr);
    for (const auto& p : b.ClassInfo().Props) {
        // Rows without a default or a getter have nothing to compare. For the rest, a new object
        // must read back the default its table states.
        if (!p.Default || !p.Get) continue;
        EXPECT_EQ(p.Get(b), *p.Default) << p.Name << " starts at its default";
    }
    EXPECT_EQ(FindClass("TPaintBox"), &TPaintBox::StaticClassInfo());
}

TEST(Font, SizeIsPointsAtNinetySixPixelsPerInch) {
    struct Case {
        int points, height;
    } cases[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {1, -1}, {0, 0}};
    for (const auto& c : cases) {
        TFont f;
        f.SetSize(c.points);
        EXPECT_EQ(f.Height(), c.height) << c.points;
        EXPECT_EQ(f.Size(), c.points) << c.points;
    }
    TFont f;
    EXPECT_THROW(f.Assign(nullptr), EAssignError);
}

// The classic desktop scheme every system colour starts from, as screen pixels (0xRRGGBB): the
// grey 3-D face, the navy caption and highlight, the teal desktop.
TEST(Color, EverySystemColourStartsAtTheClassicScheme) {
    SystemColors::ResetToClassic();
    const struct {
        TColor Color;
        std::uint32_t Pixel;
    } scheme[] = {
        {clScrollBar, 0xC0C0C0},       {clBackground, 0x008080},    {clActiveCaption, 0x000080},
        {clInactiveCaption, 0x808080}, {clMenu, 0xFFFFFF},          {clWindow, 0xFFFFFF},
        {clWindowFrame, 0x000000},     {clMenuText, 0x000000},      {clWindowText, 0x000000},
        {clCaptionText, 0xFFFFFF},     {clActiveBorder, 0xC0C0C0},  {clInactiveBorder, 0xC0C0C0},
        {clAppWorkSpace, 0x808080},    {clHighlight, 0x000080},     {clHighlightText, 0xFFFFFF},
        {clBtnFace, 0xC0C0C0},         {clBtnShadow, 0x808080},     {clGrayText, 0x808080},
        {clBtnText, 0x000000},         {clInactiveCaptionText, 0xC0C0C0},
        {clBtnHighlight, 0xFFFFFF},
    };
    // Stops the build when a system colour is added without a row here, so none goes unchecked.
    static_assert(std::size(scheme) == static_cast<std::size_t>(SysColor::Count));
    for (const auto& c : scheme)
        EXPECT_EQ(ColorToPixel(c.Color), c.Pixel) << ColorToString(c.Color);
}

TEST(Color, SystemColoursResolveThroughOneTable) {
    SystemColors::ResetToClassic();
    // A system colour is a negative number that stands for a table entry, so Set below changes
    // what clBtnFace resolves to while the constant stays the same.
    EXPECT_EQ(clBtnFace, -16);
    EXPECT_EQ(clBtnText, -19);
    EXPECT_EQ(clBtnShadow, -17);
    EXPECT_EQ(clBtnHighlight, -21);
    EXPECT_EQ(clActiveCaption, -3);
    EXPECT_EQ(clHighlight, -14);
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(0xC0, 0xC0, 0xC0));
    SystemColors::Set(SysColor::BtnFace, RGB(1, 2, 3));
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(1, 2, 3));
    // Undoes the change to the shared table, so later tests don't see the altered face colour.
    SystemColors::ResetToClassic();
    EXPECT_EQ(ColorToRGB(clYellow), 0x00FFFF);
    EXPECT_EQ(ColorToRGB(-1000), clBlack) << "an unknown system colour";
    // The extreme case of an unknown colour: this value has no positive counterpart in 32 bits, so
    // it can't simply be negated to get an index.
    EXPECT_EQ(ColorToRGB(INT32_MIN), clBlack);
    EXPECT_EQ(IdentToColor("clbtnface"), clBtnFace);
    EXPECT_EQ(ColorToIdent(0x808080), "clGray");
    EXPECT_FALSE(IdentToColor("clNoSuch").has_value());
    // A TColor holds red in its low byte and a pixel holds it in the high one, so converting swaps
    // red and blue: 0x0000FF becomes 0xFF0000.
    EXPECT_EQ(RGBToPixel(clRed), 0xFF0000u);
    EXPECT_EQ(PixelToRGB(0x0000FFu), clBlue);
}
