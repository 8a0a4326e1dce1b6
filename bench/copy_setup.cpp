// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Setup's copy as the user waits for it: the setup window on the screen, "Copy files only"
// from the disk folder into TARGET\kubos, timed from OK to "Installation successful".
//   bench_copy_setup DISK TARGET          the window (run on an X server: bench/copy.sh)
//   bench_copy_setup --bare DISK TARGET   the same eight files through the copy loop alone
// Prints the milliseconds. TARGET\kubos must not exist yet.
#include "Main.h"
#include "dialogs.h"
#include "dos.h"
#include "file_copy.h"
#include "product_files.h"
#include "setup_form_testing.h"
#include "shell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Takes every offered way forward (Yes, else OK) and notes when the install ended.
class ForwardDialogs final : public dialogs::Dialogs {
  public:
    using Dialogs::MessageDlg;
    int MessageDlg(const dialogs::MessageBox& box) override {
        if (box.text == QStringLiteral("Installation successful")) {
            finished = clock.nsecsElapsed();
        } else if (box.kind == dialogs::Kind::Error) {
            std::fprintf(stderr, "setup: %s\n", qPrintable(box.text));
            failed = true;
        }
        return (box.buttons & dialogs::mbYes) != 0 ? dialogs::mrYes : dialogs::mrOk;
    }
    QElapsedTimer clock;
    qint64 finished = -1;
    bool failed = false;
};

class NoProgress final : public setup::CopyProgress {
  public:
    void Started(const QString&) override {}
    void Advanced(int) override {}
};

int bare(const fs::path& disk, const fs::path& target) {
    fs::create_directory(target);
    NoProgress progress;
    QElapsedTimer clock;
    clock.start();
    for (const char* name : setup::ProductFiles) {
        if (setup::copyFileInBlocks(disk / name, target / name, QLatin1String(name), progress) !=
            setup::kCopied) {
            std::fprintf(stderr, "copying %s failed\n", name);
            return 1;
        }
    }
    std::printf("%.3f\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool bareLoop = argc == 4 && std::strcmp(argv[1], "--bare") == 0;
    if (argc != 3 && !bareLoop) {
        std::fprintf(stderr, "usage: bench_copy_setup [--bare] DISK TARGET\n");
        return 2;
    }
    const fs::path disk = fs::absolute(argv[argc - 2]);
    const fs::path target = fs::absolute(argv[argc - 1]);
    if (bareLoop) {
        return bare(disk, target / "kubos");
    }

    QApplication app(argc, argv);
    dos::DriveTable drives;
    drives.map('A', disk);
    drives.map('C', target);
    dos::Dos dos(drives);
    dos::setDefault(&dos);
    ForwardDialogs boxes;
    TForm1 form(SetupServices{boxes, dos, nullptr, QStringLiteral("A:\\Setup.exe"),
                              // As the program ends: QApplication::quit() would first ask the
                              // window to close, which setup answers as Abort.
                              [] { shell::PostQuitMessage(0); },
                              [] { shell::ProcessPendingEvents(10); }});
    SetupFormTesting ui(form);
    form.show();
    form.activateWindow();
    form.FormActivate();
    ui.RadioButton2->click();  // Copy files only, into the offered c:\kubos
    // Pressed once the window is on the screen, as a user would.
    QTimer::singleShot(300, &form, [&] {
        boxes.clock.start();
        ui.BitBtn1->click();
    });
    QApplication::exec();
    if (boxes.failed || boxes.finished < 0) {
        std::fprintf(stderr, "setup did not finish the copy\n");
        return 1;
    }
    std::printf("%.3f\n", static_cast<double>(boxes.finished) / 1e6);
    return 0;
}
