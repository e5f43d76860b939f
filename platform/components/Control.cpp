/*
 * Runs the paint queue and the state controls share with their parents, and fits each graphic
 * control's surface to its size. Invalidate queues a control and may call the host's hook;
 * ProcessPaintMessages later sends it WM_PAINT, which a TGraphicControl answers by calling Paint.
 * A child takes its parent's font or colour only while its own ParentFont or ParentColor is set.
 * The class tables at the end build on one another from TControl down to TPaintBox.
 */
#include "platform/components/Control.h"

#include "platform/components/ClassBuilder.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace vcl {

// ---- the paint pump ------------------------------------------------------------------------

namespace {
// Marked holds plain pointers in the order of marking and owns nothing; a control's destructor
// takes its pointer out through ForgetPaint.
struct PaintQueue {
    std::vector<TControl*> Marked;
    std::function<void()> Hook;
};
PaintQueue& Queue() {
    static PaintQueue q;
    return q;
}
} // namespace

namespace detail {
// The hook runs only when the queue stops being empty, so a burst of marks asks the host for one
// pump. Duplicates are not checked here; FPaintRequested in Invalidate keeps them out.
void QueuePaint(TControl* control) {
    auto& q = Queue();
    const bool wasEmpty = q.Marked.empty();
    q.Marked.push_back(control);
    if (wasEmpty && q.Hook) q.Hook();
}
void ForgetPaint(TControl* control) {
    auto& m = Queue().Marked;
    m.erase(std::remove(m.begin(), m.end(), control), m.end());
}
} // namespace detail

int ProcessPaintMessages() {
    auto& q = Queue();
    // Serve the controls marked before this call; a paint that marks again (the width rule does)
    // is served by the next call. A control destroyed meanwhile has left the queue.
    std::size_t due = q.Marked.size();
    int delivered = 0;
    // The count stops a control that marks itself from being served endlessly: with A and B
    // queued, if A marks itself while painting, the queue becomes B, A, and after B the call ends
    // with A still waiting. The empty test is needed because a paint may destroy controls that
    // were counted in due.
    while (due-- > 0 && !q.Marked.empty()) {
        TControl* c = q.Marked.front();
        q.Marked.erase(q.Marked.begin());
        // Cleared before the dispatch, so that an Invalidate made during the paint queues the
        // control again instead of being swallowed.
        c->FPaintRequested = false;
        TMessage msg{WM_PAINT};
        c->Dispatch(msg);
        ++delivered;
    }
    // A control marked while others were still waiting did not trigger the hook in QueuePaint, so
    // the host is asked here for another pump.
    if (!q.Marked.empty() && q.Hook) q.Hook();
    return delivered;
}

bool PaintPending() {
    return !Queue().Marked.empty();
}

std::function<void()> SetPaintRequestHook(std::function<void()> hook) {
    // Installing a hook does not call it for controls already waiting; PaintPending tells whether
    // there are some.
    return std::exchange(Queue().Hook, std::move(hook));
}

// ---- TControl --------------------------------------------------------------------------------

TControl::TControl(TComponent* owner) : TComponent(owner), FFont(std::make_unique<TFont>()) {
    // Any change to the font object, also one made directly through Font, arrives at FontChanged
    // by this callback.
    FFont->OnChange = [this] { FontChanged(); };
}

TControl::~TControl() {
    detail::ForgetPaint(this);
    SetParent(nullptr);
    // Children are only unlinked, because freeing goes by owner and not by parent. Those this
    // control also owns may be freed later, in the TComponent destructor, when FChildren no longer
    // exists; with a null parent their destructors do not reach for it.
    for (TControl* child : FChildren) child->FParent = nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    const auto l = Clamp16(left), t = Clamp16(top), w = Clamp16(width), h = Clamp16(height);
    // Compares the clamped values, so repeating a request that was clamped the first time changes
    // nothing and causes no repaint.
    if (l == FLeft && t == FTop && w == FWidth && h == FHeight) return;
    const bool resized = w != FWidth || h != FHeight;
    FLeft = l;
    FTop = t;
    FWidth = w;
    FHeight = h;
    // All four fields are already set here, so Resized and the parent's ControlChanged both see
    // the new bounds. A pure move skips Resized but still tells the parent and repaints.
    if (resized) Resized();
    if (FParent) FParent->ControlChanged(this);
    Invalidate();
}

void TControl::SetParent(TControl* parent) {
    if (parent == FParent) return;
    if (FParent) {
        auto& siblings = FParent->FChildren;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        // The control has already left the list, but its FParent still points to the old parent
        // during this call.
        FParent->ControlRemoved(this);
    }
    FParent = parent;
    if (FParent) {
        FParent->FChildren.push_back(this);
        FParent->ControlInserted(this);
        // Adopting the font and colour needs FParent to be set, and both calls do nothing when the
        // control has its own.
        ParentFontChanged();
        ParentColorChanged();
    }
}

void TControl::SetVisible(bool v) {
    if (v == FVisible) return;
    FVisible = v;
    if (FParent) FParent->ControlChanged(this);
    Invalidate();
}

void TControl::SetShowHint(bool v) {
    // There is no early return for an equal value: setting ShowHint to what it already is still
    // ends following the parent.
    FShowHint = v;
    FParentShowHint = false;
}

void TControl::SetParentShowHint(bool v) {
    FParentShowHint = v;
    if (v && FParent) FShowHint = FParent->FShowHint;
}

void TControl::FontChanged() {
    // A font change made by following the parent keeps ParentFont; any other clears it.
    if (!FFollowingParent) FParentFont = false;
    // Each child that follows assigns the font to its own, which brings it to its own FontChanged,
    // so the change travels down level by level and stops at a child with ParentFont off.
    for (TControl* child : FChildren) child->ParentFontChanged();
    Invalidate();
}

void TControl::ParentFontChanged() {
    if (!FParentFont || !FParent) return;
    // Assign reports back through OnChange to FontChanged; without the flag raised around it,
    // following the parent would itself clear ParentFont.
    FFollowingParent = true;
    FFont->Assign(FParent->FFont.get());
    FFollowingParent = false;
}

void TControl::SetParentFont(bool v) {
    if (v == FParentFont) return;
    // Switching it on adopts the parent's font at once; switching it off keeps the font the
    // control has now.
    FParentFont = v;
    ParentFontChanged();
}

void TControl::SetColor(TColor v) {
    // Setting the colour the control already has returns before ParentColor is cleared, so the
    // control goes on following its parent.
    if (v == FColor) return;
    FColor = v;
    FParentColor = false;
    for (TControl* child : FChildren) child->ParentColorChanged();
    Invalidate();
}

void TControl::ParentColorChanged() {
    if (!FParentColor || !FParent) return;
    if (FColor != FParent->FColor) {
        FColor = FParent->FColor;
        Invalidate();
    }
}

void TControl::SetParentColor(bool v) {
    if (v == FParentColor) return;
    FParentColor = v;
    ParentColorChanged();
}

void TControl::Invalidate() {
    // Counts every request, also those merged into a waiting paint: three calls before the next
    // pump add 3 here but make one queue entry and one WM_PAINT.
    ++FRepaintRequests;
    if (FPaintRequested) return;
    FPaintRequested = true;
    detail::QueuePaint(this);
}

void TControl::Dispatch(TMessage&) {}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // The result of Raise can be dropped here and in the handlers below, because nothing touches
    // the control after the event.
    Raise(OnMouseDown, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    Raise(OnMouseMove, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    Raise(OnMouseUp, button, shift, x, y);
}

void TControl::Click() {
    Raise(OnClick);
}

void TControl::DblClick() {
    Raise(OnDblClick);
}

void TControl::KeyDown(Word& key, TShiftState shift) {
    Raise(OnKeyDown, key, shift);
}

void TControl::SetFocused(bool v) {
    if (v == FFocused) return;
    // Stored before FocusChanged runs, so an override reads the new state.
    FFocused = v;
    FocusChanged();
}

// ---- TGraphicControl and TPaintBox -------------------------------------------------------

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

void TGraphicControl::SetBounds(int left, int top, int width, int height) {
    constexpr int kMost = std::numeric_limits<std::int16_t>::max();
    const int w = Clamp16(width);
    // The width is kept and the height gives way, so that width times height stays within
    // kMaxPixels. If the limit were 1,000,000, a width of 2000 would cap the height at 500. A
    // width of zero or less skips the division and leaves only the 16-bit limit.
    const int fits =
        w > 0 ? static_cast<int>(std::min<std::int64_t>(kMaxPixels / w, kMost)) : kMost;
    TControl::SetBounds(left, top, w, std::min<int>(Clamp16(height), fits));
}

TPixelScale TGraphicControl::FittingScale() const {
    const std::int64_t w = std::max(Width(), 0), h = std::max(Height(), 0);
    // Edges are measured in physical pixels, so ratio 2 needs about four times the pixels of ratio
    // 1. When that is too many, ratio 1 is used, which the limit in SetBounds makes fit.
    // FWantedScale stays as asked, so a later, smaller size gets the wanted ratio back.
    if (FWantedScale.Edge(w) * FWantedScale.Edge(h) <= kMaxPixels) return FWantedScale;
    return FWantedScale.WithRatio(1.0);
}

void TGraphicControl::FitSurface() {
    const TPixelScale scale = FittingScale();
    const std::uint32_t fill = ColorToPixel(clBtnFace);
    // A lower ratio first and a higher one last: on the way the surface never holds more than
    // at either end.
    if (scale.Ratio() < FSurface.Scale().Ratio()) FSurface.SetScale(scale, fill);
    FSurface.Resize(Width(), Height(), fill);
    // Raises the ratio once the new size is in place, and also carries over a change of line rule
    // alone; after a lowering above, it sets the same scale again.
    FSurface.SetScale(scale, fill);
}

void TGraphicControl::Resized() {
    // Called from TControl::SetBounds once the new size is stored, which FitSurface reads through
    // Width and Height.
    FitSurface();
}

void TGraphicControl::SetScale(double ratio) {
    SetScale(FWantedScale.WithRatio(ratio));
}

void TGraphicControl::SetLineRule(TLineRule rule) {
    SetScale(FWantedScale.WithLines(rule));
}

void TGraphicControl::SetScale(TPixelScale scale) {
    FWantedScale = scale;
    // Compares what would fit with what the surface has. A wanted ratio that is too large for the
    // present size is thus remembered without a needless refit or repaint.
    if (FittingScale() == FSurface.Scale()) return;
    FitSurface();
    Invalidate();
}

void TGraphicControl::Dispatch(TMessage& message) {
    if (message.Msg == WM_PAINT) {
        Paint();
        FSurface.Touch();
        return;
    }
    TControl::Dispatch(message);
}

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) {
    // Inside this constructor the virtual Resized already resolves to TGraphicControl's, so the
    // surface is fitted along with the starting size.
    SetBounds(Left(), Top(), 105, 105);
}

void TPaintBox::Paint() {
    if (OnPaint) OnPaint(this);
}

// ---- published properties ----------------------------------------------------------------

namespace {
std::vector<TEnumName> CursorNames() {
    return {{"crDefault", crDefault},     {"crNone", crNone},   {"crArrow", crArrow},
            {"crCross", crCross},         {"crIBeam", crIBeam}, {"crSizeWE", crSizeWE},
            {"crHourGlass", crHourGlass}, {"crDrag", crDrag},   {"crNoDrop", crNoDrop}};
}
} // namespace

// Every control publishes its place and size; the rest is declared here and published by the
// descendants that show it, as each chooses.
const TClassInfo& TControl::StaticClassInfo() {
    using T = TControl;
    // The base's table is built first, since its StaticClassInfo runs inside this initialiser; the
    // finished table is then shared by all later calls.
    static const TClassInfo info =
        TClassBuilder("TControl", &TComponent::StaticClassInfo())
            .Add(props::Integer("Left", &T::Left, &T::SetLeft))
            .Add(props::Integer("Top", &T::Top, &T::SetTop))
            .Add(props::Integer("Width", &T::Width, &T::SetWidth))
            .Add(props::Integer("Height", &T::Height, &T::SetHeight))
            .Declare(props::Enum("Align", &T::Align, &T::SetAlign,
                                 {{"alNone", 0},
                                  {"alTop", 1},
                                  {"alBottom", 2},
                                  {"alLeft", 3},
                                  {"alRight", 4},
                                  {"alClient", 5}}),
                     0LL)
            .Declare(props::StoredUnless(props::Color("Color", &T::Color, &T::SetColor),
                                         &T::ParentColor))
            .Declare(props::Enum("Cursor", &T::Cursor, &T::SetCursor, CursorNames()),
                     static_cast<long long>(crDefault))
            .Declare(props::Enum("DragCursor", &T::DragCursor, &T::SetDragCursor, CursorNames()),
                     static_cast<long long>(crDrag))
            .Declare(props::Enum("DragMode", &T::DragMode, &T::SetDragMode,
                                 {{"dmManual", 0}, {"dmAutomatic", 1}}),
                     0LL)
            .Declare(props::Boolean("Enabled", &T::Enabled, &T::SetEnabled), true)
            .Declare(props::StoredUnless(props::FontProp("Font", &T::Font), &T::ParentFont))
            .Declare(props::String("Hint", &T::Hint, &T::SetHint), std::string())
            .Declare(props::Boolean("ParentColor", &T::ParentColor, &T::SetParentColor), true)
            .Declare(props::Boolean("ParentFont", &T::ParentFont, &T::SetParentFont), true)
            .Declare(props::Boolean("ParentShowHint", &T::ParentShowHint, &T::SetParentShowHint),
                     true)
            .Declare(props::Component("PopupMenu", &T::PopupMenu, &T::SetPopupMenu))
            .Declare(props::StoredUnless(props::Boolean("ShowHint", &T::ShowHint, &T::SetShowHint),
                                         &T::ParentShowHint))
            .Declare(props::Boolean("Visible", &T::Visible, &T::SetVisible), true)
            .Declare(props::Event("OnClick", &T::OnClick))
            .Declare(props::Event("OnDblClick", &T::OnDblClick))
            .Declare(props::Event("OnDragDrop", &T::OnDragDrop))
            .Declare(props::Event("OnDragOver", &T::OnDragOver))
            .Declare(props::Event("OnMouseDown", &T::OnMouseDown))
            .Declare(props::Event("OnMouseMove", &T::OnMouseMove))
            .Declare(props::Event("OnMouseUp", &T::OnMouseUp))
            .Build();
    return info;
}
// Each class overrides this to return its own table; without the override, an object would report
// its base's class name and properties.
const TClassInfo& TControl::ClassInfo() const {
    return StaticClassInfo();
}

const TClassInfo& TGraphicControl::StaticClassInfo() {
    // Adds no rows and names no factory, but passes on TControl's declared rows for descendants to
    // publish.
    static const TClassInfo info =
        TClassBuilder("TGraphicControl", &TControl::StaticClassInfo()).Build();
    return info;
}
const TClassInfo& TGraphicControl::ClassInfo() const {
    return StaticClassInfo();
}

const TClassInfo& TPaintBox::StaticClassInfo() {
    // The finished order is Name and Tag, then Left, Top, Width and Height from the bases, then
    // the rows listed here, with OnPaint last.
    static const TClassInfo info =
        TClassBuilder("TPaintBox", &TGraphicControl::StaticClassInfo())
            .Creates<TPaintBox>()
            .Publish({"Align",          "Color",      "Cursor",     "DragCursor",  "DragMode",
                      "Enabled",        "Font",       "Hint",       "ParentColor", "ParentFont",
                      "ParentShowHint", "PopupMenu",  "ShowHint",   "Visible",     "OnClick",
                      "OnDblClick",     "OnDragDrop", "OnDragOver", "OnMouseDown", "OnMouseMove",
                      "OnMouseUp"})
            .Add(props::Event("OnPaint", &TPaintBox::OnPaint))
            .Build();
    return info;
}
const TClassInfo& TPaintBox::ClassInfo() const {
    return StaticClassInfo();
}

void RegisterCoreClasses() {
    // The static's initialiser runs once, so repeated calls register the class a single time.
    static const bool registered = [] {
        RegisterClass(TPaintBox::StaticClassInfo());
        return true;
    }();
    static_cast<void>(registered);
}

} // namespace vcl
