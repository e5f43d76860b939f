/*
 * Connects a time-slot ruler to the controls of a form. Registration files the layout text under
 * "TFORM1", the constructor initializes the form by that same name, ResolveFields fills the
 * control pointers, and MethodAddress turns handler names into callables. The handlers keep no
 * state of their own: they read one control and write straight to another.
 */
#include "demo/Unit1.h"

#include "platform/components/ClassBuilder.h"
#include "platform/layout/Layout.h"
#include "platform/qt/StandardClasses.h"

#include <string_view>

// The layout text, embedded from Unit1.layout at build time.
std::string_view Unit1LayoutText();

TForm1* Form1 = nullptr;

using namespace vcl;

void RegisterUnit1() {
    // The initializer of a local static runs once, even when calls overlap, so later calls
    // register nothing again.
    static const bool registered = [] {
        RegisterDayruleClasses();
        RegisterStandardClasses();
        RegisterClass(TForm1::StaticClassInfo());
        RegisterLayoutResource("TFORM1", Unit1LayoutText());
        return true;
    }();
    static_cast<void>(registered);
}

TForm1::TForm1(TComponent* owner) : TForm(owner) {
    InitializeForm("TFORM1");
}

void TForm1::ResolveFields() {
    Memo1 = FieldOf<TMemo>("Memo1");
    Memo2 = FieldOf<TMemo>("Memo2");
    RadioGroup1 = FieldOf<TRadioGroup>("RadioGroup1");
    Button1 = FieldOf<TButton>("Button1");
    Button2 = FieldOf<TButton>("Button2");
    Button3 = FieldOf<TButton>("Button3");
    Dayrule1 = FieldOf<TDayrule>("Dayrule1");
}

void TForm1::FormCreate(TObject*) {
    Memo1->Lines()->Assign(Dayrule1->SelectedStart());
    Memo2->Lines()->Assign(Dayrule1->SelectedEnd());
}

void TForm1::RadioGroup1Click(TObject*) {
    // Items 0 and 1 set the increments, 2 and 3 the hour format, and neither pair touches the
    // other: item 0 followed by item 2 leaves half-hour increments with AM/PM labels.
    switch (RadioGroup1->ItemIndex()) {
    case 0:
        Dayrule1->SetHalfHourIncrements(true);
        break;
    case 1:
        Dayrule1->SetHalfHourIncrements(false);
        break;
    case 2:
        Dayrule1->SetAMPMFormat(true);
        break;
    case 3:
        Dayrule1->SetAMPMFormat(false);
        break;
    default:
        break;
    }
}

void TForm1::Button1Click(TObject*) {
    // The lists change in place; the repaint is asked for once at the end.
    Dayrule1->SelectedStart()->Clear();
    Dayrule1->SelectedEnd()->Clear();
    // Memo1 alone decides the number of ranges: with 3 lines there and 5 in Memo2, the last two
    // end times are not used.
    const int n = Memo1->Lines()->Count();
    for (int i = 0; i < n; ++i) {
        Dayrule1->SelectedStart()->Add(Memo1->Lines()->Strings(i));
        // Memo2 may be shorter: its missing lines read as empty.
        Dayrule1->SelectedEnd()->Add(Memo2->Lines()->Strings(i));
    }
    Dayrule1->Invalidate();
}

void TForm1::Button2Click(TObject*) {
    Dayrule1->SetStartHour(Dayrule1->StartHour() - 1);
}

void TForm1::Button3Click(TObject*) {
    Dayrule1->SetStartHour(Dayrule1->StartHour() + 1);
}

std::optional<TMethod> TForm1::MethodAddress(std::string_view name) const {
    // Handlers change the form while this lookup is const, hence the cast. The callable returned
    // holds a plain pointer to the form, so it must not be called after the form is gone.
    auto* self = const_cast<TForm1*>(this);
    using Handler = void (TForm1::*)(TObject*);
    static constexpr std::pair<std::string_view, Handler> handlers[] = {
        {"FormCreate", &TForm1::FormCreate},     {"RadioGroup1Click", &TForm1::RadioGroup1Click},
        {"Button1Click", &TForm1::Button1Click}, {"Button2Click", &TForm1::Button2Click},
        {"Button3Click", &TForm1::Button3Click},
    };
    for (const auto& [n, h] : handlers)
        if (SameText(n, name))
            return TMethod{TNotifyEvent([self, handler = h](TObject* s) { (self->*handler)(s); })};
    // Names outside the table go to the base class, so a new handler needs its own row above to be
    // found here.
    return TForm::MethodAddress(name);
}

// The demo's window publishes what a form does; its handlers are found by MethodAddress.
const TClassInfo& TForm1::StaticClassInfo() {
    // Built on the first call, which asks for the parent's info first, so the order in which
    // source files are initialized does not matter.
    static const TClassInfo info =
        TClassBuilder("TForm1", &TForm::StaticClassInfo()).Creates<TForm1>().Build();
    return info;
}
const TClassInfo& TForm1::ClassInfo() const {
    return StaticClassInfo();
}
