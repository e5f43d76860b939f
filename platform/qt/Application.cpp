#include "platform/qt/Application.h"

#include "platform/qt/Form.h"
#include "platform/qt/Startup.h"

#include <QApplication>
#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace vcl {

TApplication Application;

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
    Shutdown();
}

void TApplication::Initialize() {
    if (FQtApp) return;
    if (const auto problem = DisplayProblem()) {
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, problem->c_str());
        std::exit(1);
    }
    // Qt sees the program's name and nothing else: the program reads no command line.
    static int argc = 1;
    static char* argv[] = {program_invocation_name, nullptr};
    FQtApp = std::make_unique<QApplication>(argc, argv);
    // Qt switches the C library to the user's locale; numbers are read and written in the C
    // locale here, and the time and date texts follow FormatSettings alone.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
    StartPlatform();
}

void TApplication::AddForm(TForm* form, std::function<void()> forget) {
    if (!MainForm()) {
        FMainForm = form;
        form->FOnMainClosed = [this] { Terminate(); };
    }
    FForget.push_back(std::move(forget));
}

TForm* TApplication::MainForm() const {
    // The main form may have been freed by its owner meanwhile.
    for (int i = 0; i < ComponentCount(); ++i)
        if (Components(i) == FMainForm) return FMainForm;
    return nullptr;
}

int TApplication::Run() {
    Initialize();
    int code = 0;
    if (TForm* form = MainForm()) {
        // The loop ends when the main form closes, not when the last window does.
        FQtApp->setQuitOnLastWindowClosed(false);
        form->Show();
        code = QApplication::exec();
    }
    Shutdown();
    return code;
}

void TApplication::ProcessMessages() {
    if (!FQtApp) return;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void TApplication::Terminate() {
    if (FQtApp) QCoreApplication::quit();
}

void TApplication::Shutdown() {
    if (!FQtApp) return;
    StopPlatform();
    FMainForm = nullptr;
    DestroyComponents();
    for (auto& forget : FForget) forget();
    FForget.clear();
    FQtApp.reset();
}

} // namespace vcl
