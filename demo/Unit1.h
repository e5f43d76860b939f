#pragma once
// Unit1: the demo window. A time-slot ruler with an arrow button on either side that moves its
// start hour, two memos for start and end times (one per line), a "&Set" button that copies the
// memo lines into the ruler's ranges, and a radio group that switches the ruler's ticks and
// hour labels. The controls come from the layout "TFORM1" (Unit1.layout).

#include "Dayrule/Dayrule.h"
#include "platform/qt/Button.h"
#include "platform/qt/Form.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/memo/Memo.h"

#include <optional>
#include <string_view>

class TForm1 : public vcl::TForm {
public:
    explicit TForm1(vcl::TComponent* owner);

    // The controls of the layout; the form owns them.
    vcl::TMemo* Memo1 = nullptr;
    vcl::TMemo* Memo2 = nullptr;
    vcl::TRadioGroup* RadioGroup1 = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TButton* Button2 = nullptr;
    vcl::TButton* Button3 = nullptr;
    vcl::TDayrule* Dayrule1 = nullptr;

    // Fills the memos from the ruler's (empty) range lists.
    void FormCreate(vcl::TObject* sender);
    // Switches the ruler's ticks or hour labels after the chosen item.
    void RadioGroup1Click(vcl::TObject* sender);
    // "&Set": the memo lines become the ruler's ranges.
    void Button1Click(vcl::TObject* sender);
    // "<" and ">": the start hour one back or on.
    void Button2Click(vcl::TObject* sender);
    void Button3Click(vcl::TObject* sender);

    std::optional<vcl::TMethod> MethodAddress(std::string_view name) const override;

    const vcl::TClassInfo& ClassInfo() const override;
    static const vcl::TClassInfo& StaticClassInfo();

protected:
    void ResolveFields() override;
};

// The demo's one window, set when the application creates it.
extern TForm1* Form1;

// The unit's registration step: the classes its layout names (the ruler, the host's controls,
// TForm1) and the layout "TFORM1" itself. Called once at start-up, before the first TForm1 is
// created; idempotent and cheap after the first call.
void RegisterUnit1();
