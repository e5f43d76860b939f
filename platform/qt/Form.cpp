#include "platform/qt/Form.h"

#include "platform/components/ClassBuilder.h"
#include "platform/layout/Layout.h"
#include "platform/qt/Button.h"
#include "platform/qt/QtFont.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace vcl {

// The window of a form: it passes Enter on to a button, and tells the form when the user moved,
// resized or closed it.
class TFormWindow : public QWidget {
public:
    explicit TFormWindow(TForm& form) : FForm(&form) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const auto mods = event->modifiers() & ~Qt::KeypadModifier;
        if (enter && mods == Qt::NoModifier) {
            // The control with the focus did not take Enter: a focused button is pressed, and
            // otherwise the form's default button.
            if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
                focused->click();
                return;
            }
            if (TButton* b = FForm->DefaultButton()) {
                QPushButton* w = b->Button();
                if (w->isVisible() && w->isEnabled()) {
                    w->click();
                    return;
                }
            }
        }
        QWidget::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        FForm->WindowClosed();
    }
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        FForm->WindowGeometryChanged();
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        FForm->WindowGeometryChanged();
    }

private:
    TForm* FForm;
};

// The window only keeps the form's address here; it calls back once events arrive, when the form
// is whole.
TForm::TForm(TComponent* owner) : TWinControl(owner, new TFormWindow(*this)) {
    SetVisible(false);
    SetColor(clBtnFace);
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
    // The controls live in the window: free them while the form is still whole.
    DestroyComponents();
}

void TForm::InitializeForm(std::string_view resource) {
    try {
        ReadLayout(*this, FindLayoutResource(resource));
        ResolveFields();
    } catch (...) {
        DestroyComponents();
        throw;
    }
    if (OnCreate) OnCreate(this);
}

void TForm::SyncWidgetGeometry() {
    QWidget* w = Handle();
    if (!w || FSyncing) return;
    FSyncing = true;
    w->setGeometry(Left(), Top(), std::max(Width(), 0), std::max(Height(), 0));
    FSyncing = false;
}

void TForm::WindowGeometryChanged() {
    QWidget* w = Handle();
    if (!w || FSyncing) return;
    FSyncing = true;
    const QRect client = w->geometry();
    // The window moved or was resized by the desktop: record it without pushing it back.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    TControl::SetBounds(client.x(), client.y(), client.width(), client.height());
    FSyncing = false;
}

void TForm::CaptionChanged() {
    if (QWidget* w = Handle()) w->setWindowTitle(QString::fromStdString(Caption()));
}

void TForm::ApplyColor() {
    QWidget* w = Handle();
    if (!w) return;
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, ToQColor(Color()));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void TForm::Show() {
    QWidget* w = Handle();
    SetVisible(true);
    ApplyColor();
    SyncWidgetGeometry();
    w->show();
    w->activateWindow();
    // The control first in the tab order starts with the focus.
    if (!w->focusWidget()) {
        for (int i = 0; i < ComponentCount(); ++i) {
            auto* c = dynamic_cast<TWinControl*>(Components(i));
            if (c && c->Parent() == this && c->TabOrder() == 0) c->SetFocus();
        }
    }
}

void TForm::Hide() {
    SetVisible(false);
    if (QWidget* w = Handle()) w->hide();
}

void TForm::Close() {
    if (QWidget* w = Handle()) w->close();
}

void TForm::WindowClosed() {
    SetVisible(false);
    if (FOnMainClosed) FOnMainClosed();
}

TButton* TForm::DefaultButton() const {
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* b = dynamic_cast<TButton*>(Components(i)); b && b->Default()) return b;
    return nullptr;
}

// A form is button-face coloured unless its layout says otherwise.
const TClassInfo& TForm::StaticClassInfo() {
    using T = TForm;
    static const TClassInfo info =
        TClassBuilder("TForm", &TWinControl::StaticClassInfo())
            .Creates<TForm>()
            .Publish({"Caption", "Color"})
            .Default("Color", static_cast<long long>(clBtnFace))
            .Publish({"Font"})
            .Add(props::Integer("PixelsPerInch", &T::PixelsPerInch, &T::SetPixelsPerInch))
            .Add(props::Integer("TextHeight", &T::TextHeight, &T::SetTextHeight))
            .Add(props::Event("OnCreate", &T::OnCreate))
            .Publish({"OnClick"})
            .Build();
    return info;
}
const TClassInfo& TForm::ClassInfo() const {
    return StaticClassInfo();
}

} // namespace vcl
