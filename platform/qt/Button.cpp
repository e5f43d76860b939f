/*
 * Puts a QPushButton behind a TWinControl: the constructor hands the widget to the base and routes
 * its clicks to Click, while the caption and default state are pushed on to the widget when set.
 */
#include "platform/qt/Button.h"

#include "platform/components/ClassBuilder.h"

#include <QPushButton>

namespace vcl {

TButton::TButton(TComponent* owner) : TWinControl(owner, new QPushButton) {
    QPushButton* b = Button();
    // With auto-default on, Qt could treat a focused button in a dialog as the default one,
    // whatever SetDefault says.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(b, &QPushButton::clicked, b, [this] { Click(); });
    SetBounds(Left(), Top(), 75, 25);
}

QPushButton* TButton::Button() const {
    // The cast holds because the constructor gives the base a QPushButton.
    return static_cast<QPushButton*>(Handle());
}

void TButton::SetDefault(bool v) {
    FDefault = v;
    Button()->setDefault(v);
}

void TButton::CaptionChanged() {
    Button()->setText(QString::fromStdString(Caption()));
}

const TClassInfo& TButton::StaticClassInfo() {
    using T = TButton;
    static const TClassInfo info =
        TClassBuilder("TButton", &TWinControl::StaticClassInfo())
            .Creates<TButton>()
            .Publish({"Caption"})
            .Add(props::Boolean("Default", &T::Default, &T::SetDefault), false)
            .Publish({"Font", "ParentFont", "TabOrder", "Visible", "OnClick"})
            .Build();
    return info;
}
const TClassInfo& TButton::ClassInfo() const {
    return StaticClassInfo();
}

} // namespace vcl
