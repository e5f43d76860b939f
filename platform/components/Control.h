#pragma once
// Controls: TControl (geometry, font, colour, mouse events, repaint requests), TGraphicControl (a
// windowless control that owns its pixel surface and canvas) and TPaintBox.
//
// Invalidate only marks the control; the pump (ProcessPaintMessages) later delivers exactly one
// WM_PAINT for any number of marks. Setting Width or Height resizes the surface at once and marks
// the control.

#include "../canvas/Canvas.h"
#include "../glyphs/Font.h"
#include "../pixels/Surface.h"
#include "Component.h"
#include "Messages.h"
#include "Property.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vcl {

enum class TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
using enum TAlign;
enum class TDragMode : std::uint8_t { dmManual, dmAutomatic };
using enum TDragMode;

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    // Geometry in 16-bit signed pixels; values outside that range are clamped to it.
    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }

    // The parent control whose font and colour ParentFont and ParentColor follow; not the owner.
    TControl* Parent() const { return FParent; }
    void SetParent(TControl* parent);

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign v) { FAlign = v; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool v);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v) { FEnabled = v; }
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor v) { FCursor = v; }
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor v) { FDragCursor = v; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode v) { FDragMode = v; }
    const std::string& Hint() const { return FHint; }
    void SetHint(std::string v) { FHint = std::move(v); }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool v);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool v);
    TComponent* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TComponent* v) { FPopupMenu = v; }

    // The control's own font; changing it clears ParentFont and marks the control.
    TFont* Font() const { return FFont.get(); }
    void SetFont(const TFont* font) { FFont->Assign(font); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool v);
    TColor Color() const { return FColor; }
    void SetColor(TColor v);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool v);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TKeyEvent OnKeyDown;

    // Paint soon, never now.
    void Invalidate();
    bool PaintRequested() const { return FPaintRequested; }
    // How often Invalidate was called since construction.
    std::uint64_t RepaintRequests() const { return FRepaintRequests; }

    // Message dispatch: WM_PAINT and the rest. The base handles nothing.
    virtual void Dispatch(TMessage& message);

    // Mouse handlers in client coordinates; the base raises the bound event.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void Click();
    // The second press of a double click, raised before that press.
    virtual void DblClick();

    // Keyboard: the host delivers key presses while the control has the focus. The base raises
    // OnKeyDown; a key the control (or the handler) takes comes back as 0, any other comes back
    // unchanged for the host to act on (Tab, a dialog's Escape).
    virtual void KeyDown(Word& key, TShiftState shift);
    // Whether the control has the keyboard focus: the host sets it, the control shows it.
    bool Focused() const { return FFocused; }
    void SetFocused(bool v);

    const TClassInfo& ClassInfo() const override;
    static const TClassInfo& StaticClassInfo();

protected:
    virtual void Resized() {}
    // Hooks for hosts: a child was parented to this control or left it; a child's bounds or
    // visibility changed.
    virtual void ControlInserted(TControl* /*child*/) {}
    virtual void ControlRemoved(TControl* /*child*/) {}
    virtual void ControlChanged(TControl* /*child*/) {}
    virtual void FontChanged();
    // Called after Focused changed.
    virtual void FocusChanged() {}
    void ParentFontChanged();
    void ParentColorChanged();

private:
    friend int ProcessPaintMessages();

    std::int16_t FLeft = 0;
    std::int16_t FTop = 0;
    std::int16_t FWidth = 0;
    std::int16_t FHeight = 0;
    TControl* FParent = nullptr;
    std::vector<TControl*> FChildren;
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    TCursor FCursor = crDefault;
    TCursor FDragCursor = crDrag;
    TDragMode FDragMode = dmManual;
    std::string FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TComponent* FPopupMenu = nullptr;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FFollowingParent = false;
    TColor FColor = clWindow;
    bool FParentColor = true;
    bool FFocused = false;
    bool FPaintRequested = false;
    std::uint64_t FRepaintRequests = 0;
};

// A windowless control: its surface is its piece of screen, drawn by paints and mouse handlers.
//
// A surface takes 4 bytes a pixel and holds at most kMaxPixels of them, as many as the largest
// screens show (8K UHD, 33.2 million), so that no size or ratio a host or a caller passes on
// exhausts memory. Within the 16-bit geometry, SetBounds keeps the width a windowless control is
// given (its design runs along it) and holds its height to what fits: 32767 wide, 1024 high at
// most. A pixel ratio at which the surface would hold more is drawn at 1 while the control is
// that large, and comes back once it is smaller.
class TGraphicControl : public TControl {
public:
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 25;

    explicit TGraphicControl(TComponent* owner);

    TCanvas* Canvas() { return &FCanvas; }
    const TCanvas* Canvas() const { return &FCanvas; }
    const TSurface& Surface() const { return FSurface; }

    void SetBounds(int left, int top, int width, int height) override;

    // The device pixel ratio the control is drawn at (1 unless a host says otherwise). Setting
    // another one gives the surface its physical size at once and marks the control; the line
    // rule stays.
    double Scale() const { return FSurface.Scale().Ratio(); }
    void SetScale(double ratio);
    // How lines are drawn at a ratio that is no whole number (see TPixelScale); it stays while
    // the ratio changes.
    void SetLineRule(TLineRule rule);

    void Dispatch(TMessage& message) override;
    const TClassInfo& ClassInfo() const override;
    static const TClassInfo& StaticClassInfo();

protected:
    // Called for WM_PAINT; draws nothing by default.
    virtual void Paint() {}
    void Resized() override;

private:
    // The ratio to draw at for the wanted one and the current size.
    TPixelScale FittingScale() const;
    // Gives the surface the control's size at the fitting ratio.
    void FitSurface();
    void SetScale(TPixelScale scale);

    TSurface FSurface;
    TCanvas FCanvas{FSurface};
    // The ratio the host asked for, which the surface takes whenever it fits, and the line rule.
    TPixelScale FWantedScale;
};

class TPaintBox : public TGraphicControl {
public:
    explicit TPaintBox(TComponent* owner);

    TNotifyEvent OnPaint;

    const TClassInfo& ClassInfo() const override;
    static const TClassInfo& StaticClassInfo();

protected:
    void Paint() override;
};

// Registers the classes of the platform core that a stored layout can create by name
// (TPaintBox). A program that reads layouts calls the registration step of the topmost library
// it uses once at start-up; each step registers its own classes and those of the libraries below
// it. Idempotent and cheap after the first call; safe to call from any thread.
void RegisterCoreClasses();

} // namespace vcl
