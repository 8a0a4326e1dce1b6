// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// render_screenshot FILE: writes setup's window as a user sees it started from the disk with
// "Windows 3.1 install" chosen, as a PNG for software centres (see the metainfo).
#include "Main.h"
#include "dos.h"
#include "scripted_dialogs.h"
#include "setup_form_testing.h"

#include <QApplication>
#include <QPixmap>
#include <QRadioButton>

#include <cstdio>
#include <filesystem>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_screenshot FILE\n");
        return 2;
    }
    // The build runs it on the offscreen platform, so machines without a display can too.
    QApplication app(argc, argv);
    // Nothing is read or written: the window only learns that it runs from drive A:.
    dos::DriveTable drives;
    drives.map('A', std::filesystem::current_path());
    dos::Dos dos(drives);
    dialogs::ScriptedDialogs boxes;
    TForm1 form(SetupServices{boxes, dos, nullptr, QStringLiteral("A:\\Setup.exe"), {}, {}});
    SetupFormTesting ui(form);
    form.FormActivate();
    ui.RadioButton1->click();
    form.show();
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "render_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
