// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Main.h"
#include "dde.h"
#include "dialogs.h"
#include "dos.h"
#include "first_show.h"
#include "fixed_windows.h"
#include "i18n.h"
#include "shell.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    dde::neverAutolaunchABus();
    QApplication app(argc, argv);
    i18n::installEnvironmentTranslations(app);
    frames::keepFixedWindowsNormal(app);
    TForm1 Form1(SetupServices{
        dialogs::defaultDialogs(),
        dos::defaultDos(),
        nullptr,
        shell::GetModuleFileName(QStringLiteral("Setup.exe")),
        [] { shell::PostQuitMessage(0); },
        [] { shell::ProcessPendingEvents(10); },
    });
    // Its start-up checks run once the window is shown, whether or not a window manager hands
    // it the focus.
    frames::runOnFirstShow(Form1, [&Form1] { Form1.FormActivate(); });
    Form1.show();
    Form1.activateWindow();
    return app.exec();
}
