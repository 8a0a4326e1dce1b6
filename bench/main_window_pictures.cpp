// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window at exercise 5 saved as pictures to look at: the worksheet with three items
// entered, and after a run of sixty trials.
//   main_window_pictures FOLDER   (under Xvfb; QT_SCALE_FACTOR=2 for a dense screen)
#include "Main_h.h"
#include "main_form_testing.h"
#include "recording_help.h"
#include "scripted_dialogs.h"

#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    // No learner file, no boxes answered and no help shown: only the window is wanted.
    QTemporaryDir learnerFolder;
    dialogs::ScriptedDialogs boxes;
    winhelp::RecordingHelp help;
    TMainForm form(
        MainFormServices{boxes, help, learnerFolder.filePath(QStringLiteral("kubos.cfg"))});
    MainFormTesting ui(form);
    form.startUp();
    form.FormActivate();
    ui.RebuildTabs(6);
    form.show();
    ui.TabSet1->setCurrentIndex(5);
    for (int item : {2, 3, 1}) {
        ui.Buttons[item]->click();
    }
    QApplication::processEvents();
    const auto save = [&](const char* name) {
        const QString path = QStringLiteral("%1/%2.png").arg(folder, QString::fromLatin1(name));
        if (!form.grab().save(path)) {
            std::fprintf(stderr, "main_window_pictures: cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
    };
    save("e5-worksheet");
    for (int i = 0; i < 3; ++i) {
        ui.SpinEdit1->stepBy(1);
        ui.SpinEdit2->stepBy(1);
    }
    ui.BitBtn1->click();
    for (int i = 0; i < 60; ++i) {
        ui.Timer1Timer();
    }
    QApplication::processEvents();
    save("e5-after-60-trials");
    return 0;
}
