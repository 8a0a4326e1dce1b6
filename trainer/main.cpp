// The trainer: sets up the application, creates its four windows in their order,
// selects the first exercise and runs the message loop.
#include "About.h"
#include "Application.h"
#include "Dialog.h"
#include "FontConfigLoad.h"
#include "Glyphs.h"
#include "HelperThread.h"
#include "Icon.h"
#include "KeyboardStyle.h"
#include "Login.h"
#include "Main_h.h"
#include "context_help.h"
#include "dde.h"
#include "dialogs.h"
#include "fixed_windows.h"
#include "help_topics.h"
#include "learners/user_record.h"
#include "vbx.h"
#include "winhelp.h"

#include <QApplication>
#include <QScopeGuard>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <functional>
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

// A shown window the server has not yet asked to be drawn.
QWindow* undrawnWindow() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && !window->isExposed()) {
            return window;
        }
    }
    return nullptr;
}

// Runs `then` once `window` has first been drawn on screen, and any window opened over it
// meanwhile (the log-in dialog) too.
class AfterFirstExpose final : public QObject {
  public:
    AfterFirstExpose(QWindow* window, std::function<void()> then)
        : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // Queued twice: the window draws while this expose is being delivered, and the
            // activation queued with it may open a dialog first.
            QTimer::singleShot(0, watched, [then = then_] {
                QTimer::singleShot(0, [then] {
                    if (QWindow* next = undrawnWindow()) {
                        new AfterFirstExpose(next, then);
                    } else {
                        then();
                    }
                });
            });
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> then_;
};

}  // namespace

int main(int argc, char* argv[]) {
    dde::NeverAutolaunchABus();
    // The menu bar belongs inside the fixed window, as designed, never in a desktop's global
    // menu; not looking for one also saves start-up a round to the session bus.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    FontConfigLoad fontConfig;
    dialogs::Dialogs& boxes = dialogs::defaultDialogs();
    TApplication app(argc, argv, boxes);
    const auto filled = qScopeGuard([&fontConfig] { fontConfig.finish(); });
    frames::keepFixedWindowsNormal(app);
    QApplication::setStyle(keyboardStyle());
    QApplication::setApplicationName(QStringLiteral("Kubos"));
    // Every window shows the program's icon, drawn once at each size. A window manager takes
    // a small one first; the large ones, for task switchers, are drawn once the main window
    // (and the log-in dialog, with a learner file) is on screen.
    QApplication::setWindowIcon(kubosIcon({QSize(16, 16), QSize(32, 32)}));

    winhelp::Help& help = winhelp::defaultHelp();
    outside::ContextHelp contextHelp(help, outside::kHelpFile);
    app.installEventFilter(&contextHelp);

    const MainFormServices services{boxes, help};
    learners::RemoveStaleTemporaries(services.learnerFile.toStdString());
    std::unique_ptr<TMainForm> MainForm;
    fontConfig.wait();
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
        [&] {
            return madeOnce(PasswordDlg, form.UserRecord, form.CompletedLevel, boxes, help, &form);
        },
        [&] { return madeOnce(New_user, form.UserRecord, form.ProgressValid, boxes, help, &form); },
        [&] { return madeOnce(AboutBox, &form); },
    });

    MainForm->startUp();
    MainForm->show();
    MainForm->activateWindow();
    // With a learner file the log-in dialog follows the main window; the "?" of its Help
    // button is drawn meanwhile on another core. The main window's faces are all loaded by
    // now, so neither waits for the other.
    std::jthread helpPicture;
    if (learners::UserFileExists(services.learnerFile.toStdString())) {
        const int side = qRound(QApplication::style()->pixelMetric(QStyle::PM_ButtonIconSize) *
                                qApp->devicePixelRatio());
        helpPicture = startHelperThread([side] { drawGlyphAhead(Glyph::Help, QSize(side, side)); });
    }
    new AfterFirstExpose(MainForm->windowHandle(), [&help] {
        QApplication::setWindowIcon(kubosIcon());
        // While the learner looks at the window, so that the first F1 waits less.
        help.prepare();
    });
    return QApplication::exec();
}
