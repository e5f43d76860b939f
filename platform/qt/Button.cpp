#include "Button.h"

#include <QPushButton>

namespace vcl {

TButton::TButton(TComponent* owner) : TWinControl(owner, new QPushButton) {
    QPushButton* b = Button();
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(b, &QPushButton::clicked, b, [this] { Click(); });
    SetBounds(Left(), Top(), 75, 25);
}

QPushButton* TButton::Button() const {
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
    static const TClassInfo info = [] {
        namespace pc = props::control;
        using T = TButton;
        TClassInfo i{"TButton",
                     &TWinControl::StaticClassInfo(),
                     [](TComponent* owner) -> TComponent* { return new TButton(owner); },
                     {}};
        auto isDefault = props::Boolean("Default", &T::Default, &T::SetDefault);
        isDefault.Default = false;
        i.Props = {pc::Name(),
                   pc::Tag(),
                   pc::Left(),
                   pc::Top(),
                   pc::Width(),
                   pc::Height(),
                   props::wincontrol::Caption(),
                   isDefault,
                   pc::Font(),
                   pc::ParentFont(),
                   props::wincontrol::TabOrder(),
                   pc::Visible(),
                   pc::OnClick()};
        return i;
    }();
    return info;
}
const TClassInfo& TButton::ClassInfo() const {
    return StaticClassInfo();
}

} // namespace vcl
