#include "StandardClasses.h"

#include "Button.h"
#include "Form.h"
#include "Memo.h"
#include "RadioGroup.h"

namespace vcl {

void RegisterStandardClasses() {
    static const bool registered = [] {
        RegisterCoreClasses();
        RegisterClass(TForm::StaticClassInfo());
        RegisterClass(TMemo::StaticClassInfo());
        RegisterClass(TButton::StaticClassInfo());
        RegisterClass(TRadioGroup::StaticClassInfo());
        return true;
    }();
    static_cast<void>(registered);
}

} // namespace vcl
