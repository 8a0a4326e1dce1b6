// The trainer: sets up the application, creates its four windows in their order,
// selects the first exercise and runs the message loop.
#include "About.h"
#include "Dialog.h"
#include "Icon.h"
#include "KeyboardStyle.h"
#include "Login.h"
#include "Main_h.h"
#include "context_help.h"
#include "dialogs.h"
#include "help_topics.h"
#include "vbx.h"
#include "winhelp.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[]) {
    // The menu bar belongs inside the fixed window, as designed, never in a desktop's global
    // menu; not looking for one also saves start-up a round to the session bus.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setStyle(keyboardStyle());
    QApplication::setApplicationName(QStringLiteral("Kubos"));
    QApplication::setWindowIcon(kubosIcon());

    dialogs::Dialogs& boxes = dialogs::defaultDialogs();
    winhelp::Help& help = winhelp::defaultHelp();
    outside::ContextHelp contextHelp(help, outside::kHelpFile);
    app.installEventFilter(&contextHelp);

    std::unique_ptr<TMainForm> MainForm;
    try {
        MainForm = std::make_unique<TMainForm>(MainFormServices{boxes, help});
    } catch (const vbx::Error& failure) {
        // A control file that cannot be loaded ends the start-up with the platform's box.
        boxes.MessageDlg(dialogs::Kind::Error, QString::fromUtf8(failure.what()), dialogs::mbOK);
        return 1;
    }
    TPasswordDlg PasswordDlg(MainForm->UserRecord, MainForm->CompletedLevel, boxes, help,
                             MainForm.get());
    TNew_user New_user(MainForm->UserRecord, MainForm->ProgressValid, boxes, help, MainForm.get());
    TAboutBox AboutBox(MainForm.get());
    MainForm->setDialogs(&PasswordDlg, &New_user, &AboutBox);

    MainForm->startUp();
    MainForm->show();
    MainForm->activateWindow();
    return QApplication::exec();
}
