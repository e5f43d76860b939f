/*
 * Keeps the Qt widget tree in step with the control tree. When a child joins, leaves or changes,
 * the parent's hooks act on Qt: a windowed child's own widget is moved into the parent's widget
 * and the child enters the tab list, while a windowless child gets a host widget created here. The
 * tab list is the one record of tab order, and the Qt focus chain is derived from it after every
 * change. Widgets are held by QPointer, so one that Qt has already destroyed reads as null.
 */
#include "platform/qt/WinControl.h"

#include "platform/components/ClassBuilder.h"
#include "platform/qt/GraphicHost.h"
#include "platform/qt/QtFont.h"

#include <algorithm>

namespace vcl {

TWinControl::TWinControl(TComponent* owner, QWidget* widget) : TControl(owner), FWidget(widget) {
    TWinControl::ApplyFont(); // the derived parts do not exist yet
}

TWinControl::~TWinControl() {
    // Leave the parent while this is still a windowed control, so it can let go of the widget.
    SetParent(nullptr);
    // Hosts are children of FWidget, so they go before it; a host Qt has already deleted reads as
    // null, and deleting null does nothing.
    for (auto& h : FHosts) delete h.Host.data();
    FHosts.clear();
    delete FWidget.data();
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
    TControl::SetBounds(left, top, width, height);
    SyncWidgetGeometry();
}

void TWinControl::SyncWidgetGeometry() {
    if (!FWidget) return;
    // Negative control sizes are kept in the control but reach Qt as 0.
    FWidget->setGeometry(Left(), Top(), std::max(Width(), 0), std::max(Height(), 0));
}

void TWinControl::SetCaption(std::string caption) {
    if (caption == FCaption) return;
    FCaption = std::move(caption);
    CaptionChanged();
}

int TWinControl::TabOrder() const {
    if (const auto* p = dynamic_cast<const TWinControl*>(Parent())) {
        const auto& list = p->FTabList;
        const auto it = std::find(list.begin(), list.end(), this);
        // The order is the index in the parent's list, not a stored number, so moving one sibling
        // renumbers the others by itself.
        if (it != list.end()) return static_cast<int>(it - list.begin());
    }
    return FWantedTabOrder;
}

void TWinControl::SetTabOrder(int order) {
    auto* p = dynamic_cast<TWinControl*>(Parent());
    if (!p) {
        FWantedTabOrder = order < 0 ? -1 : order;
        return;
    }
    auto& list = p->FTabList;
    const auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    // The target index counts places after the removal: moving B to 2 in A, B, C, D leaves A, C, D
    // and gives A, C, B, D.
    list.erase(it);
    // A place past the end, or a negative one, puts the control last.
    const auto at = (order < 0 || order > static_cast<int>(list.size()))
                        ? list.size()
                        : static_cast<std::size_t>(order);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
    p->UpdateTabChain();
}

void TWinControl::UpdateTabChain() {
    QWidget* previous = nullptr;
    for (TWinControl* c : FTabList) {
        QWidget* first = c->FirstFocusWidget();
        if (!first) continue;
        // Links the end of one control to the start of the next, so a control with several focus
        // widgets keeps its inner order. Controls that take no focus are skipped and their
        // neighbours joined.
        if (previous) QWidget::setTabOrder(previous, first);
        previous = c->LastFocusWidget();
    }
}

void TWinControl::FocusWidgetsChanged() {
    if (auto* p = dynamic_cast<TWinControl*>(Parent())) p->UpdateTabChain();
}

QWidget* TWinControl::FirstFocusWidget() const {
    return FWidget && FWidget->focusPolicy() != Qt::NoFocus ? FWidget.data() : nullptr;
}
QWidget* TWinControl::LastFocusWidget() const {
    return FirstFocusWidget();
}

bool TWinControl::Focused() const {
    if (!FWidget) return false;
    QWidget* f = FWidget->window() ? FWidget->window()->focusWidget() : nullptr;
    // A window remembers its focus widget while inactive, so hasFocus() must also confirm that the
    // keyboard is really there.
    return f && (f == FWidget || FWidget->isAncestorOf(f)) && f->hasFocus();
}

void TWinControl::SetFocus() {
    if (QWidget* w = FirstFocusWidget()) w->setFocus(Qt::OtherFocusReason);
}

TGraphicHost* TWinControl::HostOf(const TControl* child) const {
    for (const auto& h : FHosts)
        if (h.Control == child) return h.Host.data();
    return nullptr;
}

void TWinControl::ControlInserted(TControl* child) {
    if (!FWidget) return;
    if (auto* w = dynamic_cast<TWinControl*>(child)) {
        if (!w->FWidget) return;
        // Qt hides a widget and moves it to (0, 0) when its parent changes, so geometry and
        // visibility are set again afterwards.
        w->FWidget->setParent(FWidget);
        w->SyncWidgetGeometry();
        w->FWidget->setVisible(w->Visible());
        auto& list = FTabList;
        // The wish is clamped to the present list: children arriving with 2, 0, 1 end up as 0, 1,
        // 2. It is then cleared, so a later parent puts the control last unless a new order is set
        // in between.
        const int wanted = w->FWantedTabOrder;
        const auto at = (wanted < 0 || wanted > static_cast<int>(list.size()))
                            ? list.size()
                            : static_cast<std::size_t>(wanted);
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), w);
        w->FWantedTabOrder = -1;
        UpdateTabChain();
    } else if (auto* g = dynamic_cast<TGraphicControl*>(child)) {
        auto* host = new TGraphicHost(*g, FWidget);
        // Windowless controls lie beneath their windowed siblings, on the parent's surface.
        host->lower();
        FHosts.push_back({child, host});
    }
}

void TWinControl::ControlRemoved(TControl* child) {
    // The child may be on its way out: compare pointers only, unless it is a windowed control,
    // which leaves its parent while still whole.
    auto& list = FTabList;
    if (const auto it = std::find(list.begin(), list.end(), child); it != list.end()) {
        TWinControl* w = *it;
        list.erase(it);
        // Detached only if still inside this widget. The child control owns its widget, which
        // would otherwise be destroyed along with this one.
        if (w->FWidget && w->FWidget->parentWidget() == FWidget) {
            w->FWidget->hide();
            w->FWidget->setParent(nullptr);
        }
        UpdateTabChain();
        return;
    }
    const auto h = std::find_if(FHosts.begin(), FHosts.end(),
                                [&](const Hosted& x) { return x.Control == child; });
    if (h != FHosts.end()) {
        delete h->Host.data();
        FHosts.erase(h);
    }
}

void TWinControl::ControlChanged(TControl* child) {
    if (TGraphicHost* host = HostOf(child)) {
        host->SyncGeometry();
        return;
    }
    if (const auto it = std::find(FTabList.begin(), FTabList.end(), child); it != FTabList.end()) {
        TWinControl* w = *it;
        w->SyncWidgetGeometry();
        if (w->FWidget) w->FWidget->setVisible(w->Visible());
    }
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    ApplyFont();
}

void TWinControl::ApplyFont() {
    if (!FWidget) return;
    FWidget->setFont(ToQFont(*Font()));
    // Works on a copy of the current palette so that the other roles survive; labels, edit fields
    // and buttons take their text colour from different roles.
    QPalette pal = FWidget->palette();
    const QColor text = ToQColor(Font()->Color());
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::ButtonText, text);
    FWidget->setPalette(pal);
}

void TWinControl::Dispatch(TMessage& message) {
    if (message.Msg == WM_PAINT) {
        // Colours are set before the repaint is queued. update() only schedules it, and the
        // message does not go on to TControl.
        ApplyColor();
        if (FWidget) FWidget->update();
        return;
    }
    TControl::Dispatch(message);
}

// ---- published properties ----------------------------------------------------------------

// A windowed control publishes what every control does; its caption and tab order are declared
// here for the classes that show them.
const TClassInfo& TWinControl::StaticClassInfo() {
    using T = TWinControl;
    static const TClassInfo info =
        TClassBuilder("TWinControl", &TControl::StaticClassInfo())
            .Declare(props::String("Caption", &T::Caption, &T::SetCaption))
            .Declare(props::Integer("TabOrder", &T::TabOrder, &T::SetTabOrder), -1LL)
            .Build();
    return info;
}
const TClassInfo& TWinControl::ClassInfo() const {
    return StaticClassInfo();
}

} // namespace vcl
