/*
 * Registers the core classes and then the windowed ones from the initialiser of a function-local
 * static, which C++ runs once, even when several threads make the first call together.
 */
#include "platform/qt/StandardClasses.h"

#include "platform/qt/Button.h"
#include "platform/qt/Form.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/memo/Memo.h"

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
