#pragma once
// TApplication: the application object. It opens the display, loads the desktop's settings into
// the platform (locale, palette, bell), creates the forms, and runs the message loop until the
// main form closes.
//
//   Application.Initialize();
//   Application.CreateForm<Form1>();
//   return Application.Run();

#include "platform/components/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

class QApplication;

namespace vcl {

class TForm;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Opens the display and reads the user's locale into FormatSettings, the desktop palette into
    // the system colour table, and routes MessageBeep to the desktop bell. Without a display it
    // says so in one line on stderr and ends the program with exit code 1, before Qt could abort
    // it. Does nothing when already initialised.
    void Initialize();
    bool Initialized() const { return FQtApp != nullptr; }

    // Creates a form of the class FormVariable points to, owned by the application, and stores
    // it in FormVariable; the first form created becomes the main form. The variable is cleared
    // again when the forms are freed, which may be long after the caller returned, so it must
    // have static storage (a global such as Form1, or a static local): a local variable does not
    // compile as the template argument.
    template <auto& FormVariable> void CreateForm() {
        using T = std::remove_pointer_t<std::remove_reference_t<decltype(FormVariable)>>;
        T* form = new T(this);
        FormVariable = form;
        AddForm(form, [form] {
            if (FormVariable == form) FormVariable = nullptr;
        });
    }
    TForm* MainForm() const;

    // Shows the main form and dispatches messages until it is closed, then frees the forms and
    // closes the display. Returns the exit code, 0 after the main form was closed.
    int Run();
    // Handles the messages waiting now, paints included, and returns.
    void ProcessMessages();
    // Ends the message loop.
    void Terminate();
    // Frees the forms and closes the display; Run does this when its loop ends.
    void Shutdown();

    // Why the program could not open a display, or nothing when it can: QT_QPA_PLATFORM names
    // a platform, WAYLAND_DISPLAY is set, or DISPLAY names an X server that answers.
    static std::optional<std::string> DisplayProblem();

private:
    void AddForm(TForm* form, std::function<void()> forget);

    std::unique_ptr<QApplication> FQtApp;
    TForm* FMainForm = nullptr;
    std::vector<std::function<void()>> FForget;
};

// The one application object of the program.
extern TApplication Application;

} // namespace vcl
