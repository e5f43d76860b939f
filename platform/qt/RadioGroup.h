#pragma once
// TRadioGroup: a captioned group box (QGroupBox) with one radio button per entry of Items, of
// which at most one is chosen. OnClick is raised when the user picks an item, never when
// ItemIndex is set by code or a layout.
//
// Items is an owned string list; a layout reader fills it directly and Loaded() builds the
// buttons from it. Code that changes the items goes through SetItems.

#include "platform/qt/WinControl.h"
#include "platform/text/StringList.h"

#include <vector>

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QVBoxLayout;

namespace vcl {

class TRadioGroup : public TWinControl {
public:
    explicit TRadioGroup(TComponent* owner);

    TStringList* Items() const { return &FItems; }
    void SetItems(const TStringList* items);
    // The chosen item, or -1 for none. Setting an index outside the items chooses none.
    int ItemIndex() const;
    void SetItemIndex(int index);

    QGroupBox* GroupBox() const;
    int ButtonCount() const { return static_cast<int>(FButtons.size()); }
    QRadioButton* Button(int index) const;

    void Loaded() override;

    const TClassInfo& ClassInfo() const override;
    static const TClassInfo& StaticClassInfo();

protected:
    void CaptionChanged() override;
    QWidget* FirstFocusWidget() const override;
    QWidget* LastFocusWidget() const override;

private:
    void BuildButtons();
    void ShowItemIndex();

    mutable TStringList FItems;
    std::vector<QRadioButton*> FButtons;
    QButtonGroup* FGroup;
    QVBoxLayout* FLayout;
    // The chosen index; kept while there are no buttons yet (a layout sets it before Loaded).
    int FItemIndex = -1;
};

} // namespace vcl
