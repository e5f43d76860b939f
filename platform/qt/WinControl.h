#pragma once
// TWinControl: a control with a window of its own, here a QWidget. It is also the parent that
// hosts windowless children: every TGraphicControl parented to it gets a small QWidget that
// presents the control's surface and forwards the mouse to it (see GraphicHost.h).
//
// The control owns its widget. Geometry, visibility and font follow the control's properties;
// the widget is placed in its parent control's widget when the control is parented.

#include "platform/components/Control.h"

#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

namespace vcl {

class TGraphicHost;

class TWinControl : public TControl {
public:
    // Takes ownership of `widget`.
    TWinControl(TComponent* owner, QWidget* widget);
    ~TWinControl() override;

    // The control's window; empty only while the control is being destroyed.
    QWidget* Handle() const { return FWidget.data(); }

    void SetBounds(int left, int top, int width, int height) override;

    // The text the control shows (window title, button text, group caption).
    const std::string& Caption() const { return FCaption; }
    void SetCaption(std::string caption);

    // Position among the parent's windowed children when Tab moves the focus; setting it moves
    // the control there and renumbers the others, as the classic platform does. -1 before the
    // control has a parent.
    int TabOrder() const;
    void SetTabOrder(int order);

    bool Focused() const;
    void SetFocus();

    // The host widget of a windowless child, or nullptr.
    TGraphicHost* HostOf(const TControl* child) const;

    void Dispatch(TMessage& message) override;

    const TClassInfo& ClassInfo() const override;
    static const TClassInfo& StaticClassInfo();

protected:
    void ControlInserted(TControl* child) override;
    void ControlRemoved(TControl* child) override;
    void ControlChanged(TControl* child) override;
    void FontChanged() override;

    // Pushes Font to the widget; a control whose text lives in child widgets may do more.
    virtual void ApplyFont();
    virtual void CaptionChanged() {}
    // The widgets that take the focus first and last when Tab reaches this control (a radio group
    // has several); nullptr for none.
    virtual QWidget* FirstFocusWidget() const;
    virtual QWidget* LastFocusWidget() const;

    // Orders the Qt focus chain of the windowed children by their tab order.
    void UpdateTabChain();
    // The widgets that take the focus for this control were replaced: the parent reorders.
    void FocusWidgetsChanged();
    // Places the widget at the control's bounds (within the parent's widget).
    virtual void SyncWidgetGeometry();
    // Called for WM_PAINT: colours that follow the control's properties.
    virtual void ApplyColor() {}

private:
    QPointer<QWidget> FWidget;
    std::string FCaption;
    // The tab order asked for before the control had a parent.
    int FWantedTabOrder = -1;
    // Windowed children in tab order.
    std::vector<TWinControl*> FTabList;
    struct Hosted {
        const TControl* Control;
        QPointer<TGraphicHost> Host;
    };
    std::vector<Hosted> FHosts;
};

} // namespace vcl
