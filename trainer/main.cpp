// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The trainer: sets up the application, creates its four windows in their order,
// selects the first exercise and runs the message loop.
#include "About.h"
#include "Application.h"
#include "Dialog.h"
#include "Icon.h"
#include "KeyboardStyle.h"
#include "Login.h"
#include "Main_h.h"
#include "context_help.h"
#include "dde.h"
#include "dialogs.h"
#include "first_show.h"
#include "fixed_windows.h"
#include "help_topics.h"
#include "i18n.h"
#include "on_demand_help.h"
#include "vbx.h"

#include <QApplication>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <thread>
#include <utility>

namespace {

// The object in `slot`, made from `args` the first time.
template <typename T, typename... Args>
T* madeOnce(std::unique_ptr<T>& slot, Args&&... args) {
    if (!slot) {
        slot = std::make_unique<T>(std::forward<Args>(args)...);
    }
    return slot.get();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Before any thread runs: it may set the bus address in the environment.
    dde::neverAutolaunchABus();
    // The font configuration, a few hundred files read and parsed, loads while the
    // application connects to the display; the main window's first face needs it.
    std::jthread fontConfiguration([] { FcInit(); });
    // The menu bar belongs inside the fixed window, as designed, never in a desktop's global
    // menu; not looking for one also saves start-up a round to the session bus.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    dialogs::Dialogs& boxes = dialogs::defaultDialogs();
    TApplication app(argc, argv, boxes);
    i18n::installEnvironmentTranslations(app);
    frames::keepFixedWindowsNormal(app);
    QApplication::setStyle(keyboardStyle());
    QApplication::setApplicationName(QStringLiteral("Kubos"));
    // Every window shows the program's icon, drawn once at each size. A window manager takes
    // a small one first; the large ones, for task switchers, are drawn once the start-up is
    // done.
    QApplication::setWindowIcon(kubosIcon({QSize(16, 16), QSize(32, 32)}));

    // The help viewer is loaded when help is first asked for.
    winhelp::OnDemandHelp help(boxes);
    outside::ContextHelp contextHelp(help, outside::kHelpFile);
    app.installEventFilter(&contextHelp);

    fontConfiguration.join();
    const MainFormServices services{boxes, help};
    learners::removeStaleTemporaries(services.learnerFile.toStdString());
    std::unique_ptr<TMainForm> MainForm;
    try {
        MainForm = std::make_unique<TMainForm>(services);
    } catch (const vbx::Error& failure) {
        // A control file, or the control host, that cannot be loaded ends the start-up with
        // the platform's box.
        boxes.MessageDlg(dialogs::Kind::Error, QString::fromUtf8(failure.what()), dialogs::mbOK);
        return 1;
    }
    // The three dialogs are made when first shown rather than before the main window:
    // nothing shows them earlier, and each is then kept until the program ends.
    std::unique_ptr<TPasswordDlg> PasswordDlg;
    std::unique_ptr<TNew_user> New_user;
    std::unique_ptr<TAboutBox> AboutBox;
    TMainForm& form = *MainForm;
    MainForm->setDialogs({
        [&] { return madeOnce(PasswordDlg, boxes, help, &form); },
        [&] { return madeOnce(New_user, boxes, help, &form); },
        [&] { return madeOnce(AboutBox, &form); },
    });

    MainForm->startUp();
    // The activation step runs once, as the message loop starts with the window shown: before
    // the window's first drawing, which would otherwise show the seven tabs of the design and
    // then draw the window again, and whether or not a window manager hands the window the
    // focus; the window is never used before the log-in. It asks for the focus once that step
    // is done: a log-in dialog shown first takes the focus itself, and the window's request
    // before it only made the display focus the window, then the dialog, each drawn anew.
    frames::runOnFirstShow(form, [&form] {
        form.FormActivate();
        form.activateWindow();
    });
    MainForm->show();
    // While the learner looks at the window. A step queued at once would run before the
    // window's first drawing, which comes a round trip to the display later and would wait
    // for it; a tenth of a second later the window is drawn.
    QTimer::singleShot(100, &app, [] { QApplication::setWindowIcon(kubosIcon()); });
    return QApplication::exec();
}
