// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Main.h"
#include "dde.h"
#include "dialogs.h"
#include "dos.h"
#include "fixed_windows.h"
#include "shell.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    dde::neverAutolaunchABus();
    QApplication app(argc, argv);
    frames::keepFixedWindowsNormal(app);
    TForm1 Form1(SetupServices{
        dialogs::defaultDialogs(),
        dos::defaultDos(),
        nullptr,
        shell::GetModuleFileName(QStringLiteral("Setup.exe")),
        [] { shell::PostQuitMessage(0); },
        [] { shell::ProcessPendingEvents(10); },
    });
    Form1.show();
    Form1.activateWindow();
    return app.exec();
}
