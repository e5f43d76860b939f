/*
 * Keeps a column of radio buttons in step with a string list and a chosen index. The index is the
 * master copy: code sets it and ShowItemIndex carries it to the buttons, while a user's click
 * travels the other way, from the button's id to the index and on to Click. Changing the list
 * rebuilds all buttons and then shows the index again. Until buttons exist the index is stored
 * unchecked, so it may be set before the items.
 */
#include "platform/qt/RadioGroup.h"

#include "platform/components/ClassBuilder.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vcl {

TRadioGroup::TRadioGroup(TComponent* owner) : TWinControl(owner, new QGroupBox) {
    QGroupBox* box = GroupBox();
    // The box is the Qt parent of the group and the layout, and deletes both with itself.
    FGroup = new QButtonGroup(box);
    FGroup->setExclusive(true);
    FLayout = new QVBoxLayout(box);
    FLayout->setContentsMargins(4, 2, 0, 2);
    FLayout->setSpacing(0);
    // Only a click or a key of the user reaches this, not setChecked from code.
    QObject::connect(FGroup, &QButtonGroup::idClicked, box, [this](int id) {
        // Stored before Click(), so that a handler reading ItemIndex sees the new choice.
        FItemIndex = id;
        Click();
    });
    SetBounds(Left(), Top(), 185, 105);
}

QGroupBox* TRadioGroup::GroupBox() const {
    return static_cast<QGroupBox*>(Handle());
}

QRadioButton* TRadioGroup::Button(int index) const {
    if (index < 0 || index >= ButtonCount()) return nullptr;
    return FButtons[static_cast<std::size_t>(index)];
}

void TRadioGroup::SetItems(const TStringList* items) {
    FItems.Assign(items);
    BuildButtons();
}

int TRadioGroup::ItemIndex() const {
    // Without buttons there is no range to check against, so the stored value is returned as it
    // is.
    if (FButtons.empty()) return FItemIndex;
    return FItemIndex >= 0 && FItemIndex < ButtonCount() ? FItemIndex : -1;
}

void TRadioGroup::SetItemIndex(int index) {
    FItemIndex = index;
    ShowItemIndex();
}

void TRadioGroup::ShowItemIndex() {
    if (FButtons.empty()) return;
    if (FItemIndex < 0 || FItemIndex >= ButtonCount()) {
        FItemIndex = -1;
        // An exclusive group always keeps one button checked; let go of it for a moment.
        FGroup->setExclusive(false);
        for (QRadioButton* b : FButtons) b->setChecked(false);
        FGroup->setExclusive(true);
        return;
    }
    // The exclusive group unchecks the previous button by itself.
    FButtons[static_cast<std::size_t>(FItemIndex)]->setChecked(true);
}

void TRadioGroup::BuildButtons() {
    for (QRadioButton* b : FButtons) {
        FGroup->removeButton(b);
        delete b;
    }
    FButtons.clear();
    for (int i = 0; i < FItems.Count(); ++i) {
        auto* b = new QRadioButton(QString::fromStdString(FItems[i]), GroupBox());
        b->setFocusPolicy(Qt::StrongFocus);
        // The id is the item's index, which idClicked hands back as the new FItemIndex.
        FGroup->addButton(b, i);
        // Each button takes an even share of the height, as the classic group arranges them.
        FLayout->addWidget(b, 1);
        FButtons.push_back(b);
    }
    // A choice still in range survives the rebuild; index 4 with only three new items becomes -1.
    // An empty list leaves the index stored for the next items.
    ShowItemIndex();
    // The buttons are new widgets: the parent's focus chain has to take them in.
    FocusWidgetsChanged();
}

void TRadioGroup::Loaded() {
    BuildButtons();
}

void TRadioGroup::CaptionChanged() {
    GroupBox()->setTitle(QString::fromStdString(Caption()));
}

// Where tabbing enters the group; null while there are no buttons.
QWidget* TRadioGroup::FirstFocusWidget() const {
    return FButtons.empty() ? nullptr : FButtons.front();
}
QWidget* TRadioGroup::LastFocusWidget() const {
    return FButtons.empty() ? nullptr : FButtons.back();
}

const TClassInfo& TRadioGroup::StaticClassInfo() {
    using T = TRadioGroup;
    static const TClassInfo info =
        TClassBuilder("TRadioGroup", &TWinControl::StaticClassInfo())
            .Creates<TRadioGroup>()
            .Publish({"Caption", "Color", "Font"})
            .Add(props::Strings("Items", &T::Items))
            .Add(props::Integer("ItemIndex", &T::ItemIndex, &T::SetItemIndex), -1LL)
            .Publish({"ParentColor", "ParentFont", "TabOrder", "Visible", "OnClick"})
            .Build();
    return info;
}
const TClassInfo& TRadioGroup::ClassInfo() const {
    return StaticClassInfo();
}

} // namespace vcl
