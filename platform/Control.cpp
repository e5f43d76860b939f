/*
 * Implements the base control with its paint queue, the graphic control that draws on its own
 * surface, and the paint box that hands drawing to a handler. Changes to bounds, font, colour or
 * visibility end in Invalidate, which queues the control; ProcessPaintMessages later takes it off
 * the queue and dispatches WM_PAINT, which a graphic control turns into Paint. Parent and child
 * hold plain pointers to one another, and font and colour flow from parent to child while the
 * child's follow flags are on. The last part describes the controls' properties as tables and
 * registers the paint box's class when the program starts.
 */
#include "Control.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace vcl {

// ---- the paint pump ------------------------------------------------------------------------

namespace {
// Marked holds plain pointers in order of request and owns nothing, so a control has to leave it
// before it dies; ~TControl sees to that through ForgetPaint.
struct PaintQueue {
    std::vector<TControl*> Marked;
    std::function<void()> Hook;
};
// Built on first use, so a control created while another file's statics are being initialised
// already finds a working queue.
PaintQueue& Queue() {
    static PaintQueue q;
    return q;
}
} // namespace

namespace detail {
// The hook runs when the queue goes from empty to filled, so marking three controls in a row calls
// it once. The control is pushed first, so PaintPending is already true inside the hook.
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
    // due was counted before any paint ran, and a paint may destroy controls that are still
    // waiting. With A, B and C queued, if painting A destroys C, the queue is empty after B while
    // due is still 1; the second test stops the loop there.
    while (due-- > 0 && !q.Marked.empty()) {
        TControl* c = q.Marked.front();
        // Both the removal and the cleared flag must come before Dispatch. Otherwise an Invalidate
        // made while painting would find the flag set and be lost. c is not used after Dispatch.
        q.Marked.erase(q.Marked.begin());
        c->FPaintRequested = false;
        TMessage msg{WM_PAINT};
        c->Dispatch(msg);
        ++delivered;
    }
    // QueuePaint stays silent when it adds to a queue that already has entries, so leftovers are
    // announced here. A lone control that marks itself while painting triggers the hook twice,
    // once in QueuePaint and once here, so a hook must tolerate repeated calls.
    if (!q.Marked.empty() && q.Hook) q.Hook();
    return delivered;
}

bool PaintPending() { return !Queue().Marked.empty(); }

// Returns the previous hook so that a caller can put it back. Paints already waiting do not
// trigger the new hook; PaintPending tells whether there are some.
std::function<void()> SetPaintRequestHook(std::function<void()> hook) {
    return std::exchange(Queue().Hook, std::move(hook));
}

// ---- TControl --------------------------------------------------------------------------------

namespace {
// Saturates instead of wrapping: 40000 becomes 32767 and -40000 becomes -32768.
std::int16_t Clamp16(int v) {
    return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}
} // namespace

// The lambda captures this, which holds because the control owns the font the lambda is attached
// to.
TControl::TControl(TComponent* owner) : TComponent(owner), FFont(std::make_unique<TFont>()) {
    FFont->OnChange = [this] { FontChanged(); };
}

TControl::~TControl() {
    detail::ForgetPaint(this);
    SetParent(nullptr);
    // Children are detached, not deleted. FParent is cleared directly because SetParent would
    // erase from FChildren while this loop walks it.
    for (TControl* child : FChildren) child->FParent = nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Clamping comes before the comparison, so asking for a width of 40000 a second time matches
    // the stored 32767 and does nothing.
    const auto l = Clamp16(left), t = Clamp16(top), w = Clamp16(width), h = Clamp16(height);
    if (l == FLeft && t == FTop && w == FWidth && h == FHeight) return;
    const bool resized = w != FWidth || h != FHeight;
    FLeft = l;
    FTop = t;
    FWidth = w;
    FHeight = h;
    // The four fields are already stored here, so Resized and the parent's ControlChanged both see
    // the new bounds. A pure move skips Resized but still repaints.
    if (resized) Resized();
    if (FParent) FParent->ControlChanged(this);
    Invalidate();
}

// The old parent hears ControlRemoved when the control has left its child list but FParent still
// points to it. Passing null just detaches, and the control keeps its current font and colour.
void TControl::SetParent(TControl* parent) {
    if (parent == FParent) return;
    if (FParent) {
        auto& siblings = FParent->FChildren;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        FParent->ControlRemoved(this);
    }
    FParent = parent;
    if (FParent) {
        FParent->FChildren.push_back(this);
        FParent->ControlInserted(this);
        // Must follow the assignment of FParent, from which both calls read. They do nothing when
        // the matching follow flag is off.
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
    FShowHint = v;
    FParentShowHint = false;
}

void TControl::SetParentShowHint(bool v) {
    FParentShowHint = v;
    // Without a parent the current FShowHint stays.
    if (v && FParent) FShowHint = FParent->FShowHint;
}

void TControl::FontChanged() {
    // A font change made by following the parent keeps ParentFont; any other clears it.
    if (!FFollowingParent) FParentFont = false;
    // A following child assigns the font to its own, whose change notice runs FontChanged there
    // and so carries the change on to the grandchildren.
    for (TControl* child : FChildren) child->ParentFontChanged();
    Invalidate();
}

void TControl::ParentFontChanged() {
    if (!FParentFont || !FParent) return;
    // The flag has to span Assign, because the font's change notice runs inside it. Without the
    // flag, FontChanged would clear FParentFont and the control would stop following after one
    // update.
    FFollowingParent = true;
    FFont->Assign(FParent->FFont.get());
    FFollowingParent = false;
}

// Switching on takes the parent's font at once; switching off keeps the font as it is.
void TControl::SetParentFont(bool v) {
    if (v == FParentFont) return;
    FParentFont = v;
    ParentFontChanged();
}

void TControl::SetColor(TColor v) {
    // Setting the colour already in force returns here, so it leaves ParentColor unchanged.
    if (v == FColor) return;
    FColor = v;
    FParentColor = false;
    for (TControl* child : FChildren) child->ParentColorChanged();
    Invalidate();
}

void TControl::ParentColorChanged() {
    if (!FParentColor || !FParent) return;
    if (FColor != FParent->FColor) {
        // Written directly because SetColor would clear FParentColor.
        FColor = FParent->FColor;
        Invalidate();
    }
}

void TControl::SetParentColor(bool v) {
    if (v == FParentColor) return;
    FParentColor = v;
    ParentColorChanged();
}

// Three calls before the next pump raise FRepaintRequests by three but leave one queue entry and
// lead to one WM_PAINT. FPaintRequested keeps a control from being queued twice.
void TControl::Invalidate() {
    ++FRepaintRequests;
    if (FPaintRequested) return;
    FPaintRequested = true;
    detail::QueuePaint(this);
}

void TControl::Dispatch(TMessage&) {}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::KeyDown(Word& key, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

// FocusChanged runs after the new state is stored, and not for a repeated value. Another control's
// focus flag is not touched here.
void TControl::SetFocused(bool v) {
    if (v == FFocused) return;
    FFocused = v;
    FocusChanged();
}

// ---- TGraphicControl and TPaintBox -------------------------------------------------------

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

// Reached from SetBounds before the repaint is requested, so the surface has its new size by the
// time Paint draws on it.
void TGraphicControl::Resized() {
    FSurface.Resize(Width(), Height(), ColorToPixel(clBtnFace));
}

void TGraphicControl::SetScale(double ratio) {
    const TPixelScale scale(ratio);
    // Compares the converted scales rather than the raw ratios, so a ratio that gives an equal
    // TPixelScale costs no surface change or repaint.
    if (scale == FSurface.Scale()) return;
    FSurface.SetScale(scale, ColorToPixel(clBtnFace));
    Invalidate();
}

void TGraphicControl::Dispatch(TMessage& message) {
    if (message.Msg == WM_PAINT) {
        Paint();
        // Comes after Paint so that it marks the finished drawing.
        FSurface.Touch();
        return;
    }
    TControl::Dispatch(message);
}

TPaintBox::TPaintBox(TComponent* owner) : TGraphicControl(owner) {
    // Going through SetBounds rather than the fields also sizes the surface, through Resized.
    SetBounds(Left(), Top(), 105, 105);
}

void TPaintBox::Paint() {
    if (OnPaint) OnPaint(this);
}

// ---- published properties ----------------------------------------------------------------

namespace props::control {

namespace {
std::vector<TEnumName> CursorNames() {
    return {{"crDefault", crDefault}, {"crNone", crNone},     {"crArrow", crArrow},
            {"crCross", crCross},     {"crIBeam", crIBeam},   {"crSizeWE", crSizeWE},
            {"crHourGlass", crHourGlass}, {"crDrag", crDrag}, {"crNoDrop", crNoDrop}};
}
// Takes the descriptor by value and returns it, so it can wrap a props call in one expression.
// Left, Top, Width and Height are not wrapped and get no default here.
TPropInfo WithDefault(TPropInfo p, TPropValue v) {
    p.Default = std::move(v);
    return p;
}
} // namespace

TPropInfo Align() {
    return WithDefault(props::Enum("Align", &TControl::Align, &TControl::SetAlign,
                                   {{"alNone", 0}, {"alTop", 1}, {"alBottom", 2}, {"alLeft", 3},
                                    {"alRight", 4}, {"alClient", 5}}),
                       0LL);
}
TPropInfo Color() {
    auto p = props::Color("Color", &TControl::Color, &TControl::SetColor);
    // A colour taken from the parent is reported as not stored; ParentColor carries that fact
    // instead. Font and ShowHint follow the same rule. The cast requires the component to be a
    // TControl.
    p.Stored = [](const TComponent& c) { return !static_cast<const TControl&>(c).ParentColor(); };
    return p;
}
TPropInfo Cursor() {
    return WithDefault(props::Enum("Cursor", &TControl::Cursor, &TControl::SetCursor, CursorNames()),
                       static_cast<long long>(crDefault));
}
TPropInfo DragCursor() {
    return WithDefault(
        props::Enum("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor, CursorNames()),
        static_cast<long long>(crDrag));
}
TPropInfo DragMode() {
    return WithDefault(props::Enum("DragMode", &TControl::DragMode, &TControl::SetDragMode,
                                   {{"dmManual", 0}, {"dmAutomatic", 1}}),
                       0LL);
}
TPropInfo Enabled() {
    return WithDefault(props::Boolean("Enabled", &TControl::Enabled, &TControl::SetEnabled), true);
}
TPropInfo Font() {
    auto p = props::FontProp("Font", &TControl::Font);
    p.Stored = [](const TComponent& c) { return !static_cast<const TControl&>(c).ParentFont(); };
    return p;
}
TPropInfo Height() { return props::Integer("Height", &TControl::Height, &TControl::SetHeight); }
TPropInfo Hint() {
    return WithDefault(props::String("Hint", &TControl::Hint, &TControl::SetHint), std::string());
}
TPropInfo Left() { return props::Integer("Left", &TControl::Left, &TControl::SetLeft); }
// Copies TComponent's own descriptor. The result of FindProp is dereferenced unchecked, so
// TComponent's table must contain this name; Tag relies on the same.
TPropInfo Name() { return *TComponent::StaticClassInfo().FindProp("Name"); }
TPropInfo ParentColor() {
    return WithDefault(
        props::Boolean("ParentColor", &TControl::ParentColor, &TControl::SetParentColor), true);
}
TPropInfo ParentFont() {
    return WithDefault(props::Boolean("ParentFont", &TControl::ParentFont, &TControl::SetParentFont),
                       true);
}
TPropInfo ParentShowHint() {
    return WithDefault(props::Boolean("ParentShowHint", &TControl::ParentShowHint,
                                      &TControl::SetParentShowHint),
                       true);
}
TPropInfo PopupMenu() {
    TPropInfo p{"PopupMenu", TPropKind::Component};
    p.GetRef = [](const TComponent& c) { return static_cast<const TControl&>(c).PopupMenu(); };
    p.SetRef = [](TComponent& c, TComponent* v) { static_cast<TControl&>(c).SetPopupMenu(v); };
    return p;
}
TPropInfo ShowHint() {
    auto p = props::Boolean("ShowHint", &TControl::ShowHint, &TControl::SetShowHint);
    p.Stored = [](const TComponent& c) { return !static_cast<const TControl&>(c).ParentShowHint(); };
    return p;
}
TPropInfo Tag() { return *TComponent::StaticClassInfo().FindProp("Tag"); }
TPropInfo Top() { return props::Integer("Top", &TControl::Top, &TControl::SetTop); }
TPropInfo Visible() {
    return WithDefault(props::Boolean("Visible", &TControl::Visible, &TControl::SetVisible), true);
}
TPropInfo Width() { return props::Integer("Width", &TControl::Width, &TControl::SetWidth); }
TPropInfo OnClick() { return props::Event("OnClick", &TControl::OnClick); }
TPropInfo OnDblClick() { return props::Event("OnDblClick", &TControl::OnDblClick); }
TPropInfo OnDragDrop() { return props::Event("OnDragDrop", &TControl::OnDragDrop); }
TPropInfo OnDragOver() { return props::Event("OnDragOver", &TControl::OnDragOver); }
TPropInfo OnMouseDown() { return props::Event("OnMouseDown", &TControl::OnMouseDown); }
TPropInfo OnMouseMove() { return props::Event("OnMouseMove", &TControl::OnMouseMove); }
TPropInfo OnMouseUp() { return props::Event("OnMouseUp", &TControl::OnMouseUp); }

} // namespace props::control

const TClassInfo& TControl::StaticClassInfo() {
    namespace pc = props::control;
    // The parent entry is null, so Name and Tag are listed here explicitly. With no factory
    // function, this entry cannot create an instance.
    static const TClassInfo info{
        "TControl", nullptr, nullptr,
        {pc::Name(), pc::Tag(), pc::Left(), pc::Top(), pc::Width(), pc::Height(), pc::Align(),
         pc::Color(), pc::Cursor(), pc::DragCursor(), pc::DragMode(), pc::Enabled(), pc::Font(),
         pc::Hint(), pc::ParentColor(), pc::ParentFont(), pc::ParentShowHint(), pc::PopupMenu(),
         pc::ShowHint(), pc::Visible(), pc::OnClick(), pc::OnDblClick(), pc::OnDragDrop(),
         pc::OnDragOver(), pc::OnMouseDown(), pc::OnMouseMove(), pc::OnMouseUp()}};
    return info;
}
const TClassInfo& TControl::ClassInfo() const { return StaticClassInfo(); }

const TClassInfo& TGraphicControl::StaticClassInfo() {
    // Copies the whole property list, so a property added to TControl's table also appears here
    // and in TPaintBox. Calling the parent's function first guarantees its table is built.
    static const TClassInfo info{"TGraphicControl", &TControl::StaticClassInfo(), nullptr,
                                 TControl::StaticClassInfo().Props};
    return info;
}
const TClassInfo& TGraphicControl::ClassInfo() const { return StaticClassInfo(); }

const TClassInfo& TPaintBox::StaticClassInfo() {
    // The lambda lets OnPaint be appended to the inherited list before the table becomes const.
    static const TClassInfo info = [] {
        TClassInfo i{"TPaintBox", &TGraphicControl::StaticClassInfo(),
                     [](TComponent* owner) -> TComponent* { return new TPaintBox(owner); },
                     TGraphicControl::StaticClassInfo().Props};
        i.Props.push_back(props::Event("OnPaint", &TPaintBox::OnPaint));
        return i;
    }();
    return info;
}
const TClassInfo& TPaintBox::ClassInfo() const { return StaticClassInfo(); }

namespace {
// The comma expression turns the registration call into an initialiser, so it runs during static
// initialisation. That requires this object file to be linked into the program.
[[maybe_unused]] const bool kRegistered = (RegisterClass(TPaintBox::StaticClassInfo()), true);
} // namespace

} // namespace vcl
