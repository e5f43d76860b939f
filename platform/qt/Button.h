#pragma once
// TButton: a push button (QPushButton). An ampersand in the caption makes the next letter the
// access key (Alt+letter presses the button); a Default button is pressed by Enter wherever the
// focused control does not take Enter itself.

#include "platform/qt/WinControl.h"

class QPushButton;

namespace vcl {

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    bool Default() const { return FDefault; }
    void SetDefault(bool v);

    QPushButton* Button() const;

    const TClassInfo& ClassInfo() const override;
    static const TClassInfo& StaticClassInfo();

protected:
    void CaptionChanged() override;

private:
    bool FDefault = false;
};

} // namespace vcl
