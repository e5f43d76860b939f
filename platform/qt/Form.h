#pragma once
// TForm: a top-level window. Its controls come from a stored layout compiled into the program.
//
// Geometry: Left, Top, Width and Height are the position on the screen and the size of the
// window's client area, the part the controls are placed in; the frame the desktop may draw
// around it comes on top. A layout designed for the classic platform gave the outer size there;
// taking it as the client size leaves the controls the room they were designed with.
//
// PixelsPerInch and TextHeight are read from a layout and kept, but nothing is scaled by them.

#include "platform/qt/WinControl.h"

#include <functional>
#include <string>
#include <string_view>

namespace vcl {

class TButton;
class TFormWindow;

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int v) { FPixelsPerInch = v; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int v) { FTextHeight = v; }

    // Raised once, after the layout was read and before the form is first shown.
    TNotifyEvent OnCreate;

    void Show();
    void Hide();
    // Closes the window as the user would; closing the main form ends the message loop.
    void Close();

    // The button that Enter presses when the focused control does not take Enter itself.
    TButton* DefaultButton() const;

    const TClassInfo& ClassInfo() const override;
    static const TClassInfo& StaticClassInfo();

protected:
    // Called at the end of a derived form's constructor: reads the layout stored as `resource`
    // into the form, lets the form find its fields (ResolveFields), then raises OnCreate. A layout
    // that fails leaves the form without controls and the error reaches the caller.
    void InitializeForm(std::string_view resource);
    virtual void ResolveFields() {}
    // The component `name` of the layout as a T; EComponentError when there is none such.
    template <class T> T* FieldOf(std::string_view name) const {
        T* c = dynamic_cast<T*>(FindComponent(name));
        if (!c)
            throw EComponentError("the layout of " + Name() + " has no " + std::string(name) +
                                  " of the class the form expects");
        return c;
    }

    void SyncWidgetGeometry() override;
    void CaptionChanged() override;
    void ApplyColor() override;

private:
    friend class TApplication;
    friend class TFormWindow;
    void WindowClosed();
    void WindowGeometryChanged();

    int FPixelsPerInch = ScreenPixelsPerInch;
    int FTextHeight = 13;
    bool FSyncing = false;
    // What the window's closing ends: the application sets it on its main form, so the form
    // needs no knowledge of the application.
    std::function<void()> FOnMainClosed;
};

} // namespace vcl
