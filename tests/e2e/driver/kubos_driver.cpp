// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A driver that runs inside the real, unchanged programs: Qt loads it as a generic plugin
// (QT_PLUGIN_PATH=<build>/tests/e2e/plugins QT_QPA_GENERIC_PLUGINS=kubos_driver), so it
// works where nothing from outside can press a key, such as a Wayland compositor without a
// seat. It finds controls as a screen reader does, by their accessible names and captions,
// clicks them with Qt Test, answers the boxes and checks what they say, step by step.
//
// The steps follow the program that loaded it: setup is asked to close and stays, then
// installs from the disk with the group; the trainer starts, runs exercise 1, stops, and
// leaves with No save. On the way a message box, the trainer's window and its About box are
// asked to be maximised, as a frame's maximise box does, and must keep their fixed size. The
// program then ends by itself. A step that is not ready within its time, or a wrong box, ends the
// program with status 3 and a line on stderr naming the step. With JOURNEY_SHOTS=1 each step leaves
// a screenshot as JOURNEY_OUT/<platform>-<program>-<n>-<step>.png (weston-screenshooter's
// on Wayland, ImageMagick's import elsewhere).

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct Step {
    const char* name;
    // Polled until it holds; then the step acts.
    std::function<bool()> ready;
    std::function<void()> act;
};

constexpr int kSecondsPerStep = 20;
// Long enough for a compositor to answer a request about a window.
constexpr int kSettleMs = 500;
// The longest a busy machine may take to bring a window back.
constexpr int kSettleMaxMs = 5000;

QString plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

bool shown(const QWidget* w) {
    return w != nullptr && w->isVisible() && w->window()->windowHandle() != nullptr &&
           w->window()->windowHandle()->isExposed();
}

QWidget* topLevel(const char* className) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits(className) && shown(w)) {
            return w;
        }
    }
    return nullptr;
}

template <typename T>
T* named(const char* windowClass, const QString& name) {
    QWidget* window = topLevel(windowClass);
    if (window == nullptr) {
        return nullptr;
    }
    for (T* w : window->findChildren<T*>()) {
        if (w->accessibleName() == name || plain(w->property("text").toString()) == name) {
            return w;
        }
    }
    return nullptr;
}

QMessageBox* openBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return shown(box) ? box : nullptr;
}

class Driver : public QObject {
  public:
    Driver() {
        connect(&poll_, &QTimer::timeout, this, &Driver::advance);
        // Once the program's own start-up has made its windows and entered its event loop.
        QTimer::singleShot(0, this, [this] { begin(); });
    }

  private:
    void begin() {
        if (QGuiApplication::platformName() != qEnvironmentVariable("QT_QPA_PLATFORM")) {
            fail(QStringLiteral("runs on %1").arg(QGuiApplication::platformName()));
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->inherits("TMainForm")) {
                program_ = QStringLiteral("trainer");
                steps_ = trainerSteps();
            } else if (w->inherits("TForm1")) {
                program_ = QStringLiteral("setup");
                steps_ = setupSteps();
            }
        }
        if (steps_.empty()) {
            fail(QStringLiteral("no window of setup or the trainer"));
        }
        clock_.start();
        poll_.start(20);
    }

    void advance() {
        if (current_ >= steps_.size()) {
            poll_.stop();
            return;
        }
        const Step& step = steps_[current_];
        if (!step.ready()) {
            if (clock_.elapsed() > kSecondsPerStep * 1000) {
                failAt(step.name, QStringLiteral("not ready within %1 s").arg(kSecondsPerStep));
            }
            return;
        }
        std::fprintf(stderr, "driver: %s: %s\n", qPrintable(program_), step.name);
        shot(step.name);
        // The next step's clock starts now. Acting may open a box that runs its own loop, so
        // it runs after this tick: a timer does not fire again inside its own handler.
        ++current_;
        clock_.start();
        QTimer::singleShot(0, this, [this, name = step.name, act = step.act] {
            // A box the step opens runs the next steps inside it.
            const char* outer = acting_;
            acting_ = name;
            act();
            acting_ = outer;
        });
    }

    // Fails in the step acting now, or else in the one awaited.
    [[noreturn]] void fail(const QString& why) {
        failAt(acting_ != nullptr         ? acting_
               : current_ < steps_.size() ? steps_[current_].name
                                          : "start",
               why);
    }

    [[noreturn]] void failAt(const char* step, const QString& why) {
        std::fprintf(stderr, "driver: FAILED in %s at step '%s': %s\n", qPrintable(program_), step,
                     qPrintable(why));
        shot("failure");
        std::fflush(nullptr);
        std::_Exit(3);
    }

    void shot(const char* name) {
        if (qEnvironmentVariable("JOURNEY_SHOTS") != QLatin1String("1")) {
            return;
        }
        const QString platform = QGuiApplication::platformName();
        const QString target =
            QStringLiteral("%1/%2-%3-%4-%5.png")
                .arg(qEnvironmentVariable("JOURNEY_OUT", QDir::currentPath()), platform, program_)
                .arg(++shots_)
                .arg(QString::fromLatin1(name).replace(QLatin1Char(' '), QLatin1Char('-')));
        QProcess shooter;
        if (platform != QLatin1String("wayland")) {
            // The same steps under X, to compare with a window manager's frames.
            shooter.start(QStringLiteral("import"),
                          {QStringLiteral("-window"), QStringLiteral("root"), target});
            shooter.waitForFinished(5000);
            return;
        }
        // The screenshooter names its file by the second; a folder of its own keeps them apart.
        QTemporaryDir scratch;
        shooter.setWorkingDirectory(scratch.path());
        shooter.start(QStringLiteral("weston-screenshooter"), {});
        shooter.waitForFinished(5000);
        const QStringList files = QDir(scratch.path()).entryList({QStringLiteral("*.png")});
        if (!files.isEmpty()) {
            QFile::rename(scratch.filePath(files.first()), target);
        }
    }

    // A compositor with a seat activates a new window; one without a seat never does, so the
    // driver stands in for it, and the program's activation step runs as it would.
    static void activate(QWidget* window) {
        if (!window->isActiveWindow()) {
            QApplication::setActiveWindow(window);
        }
    }

    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

    // A box with this caption and text; it is answered with `button`.
    Step answer(const char* name, QString caption, QString text, QString button) {
        return {
            name, [] { return openBox() != nullptr; },
            [this, caption, text, button] {
                QMessageBox* box = openBox();
                if (box->windowTitle() != caption || box->text() != text) {
                    fail(QStringLiteral("box '%1' \"%2\"").arg(box->windowTitle(), box->text()));
                }
                if (!captionShown(box)) {
                    fail(QStringLiteral("the box's frame cuts its caption '%1' at %2 pixels")
                             .arg(box->windowTitle())
                             .arg(box->width()));
                }
                for (QAbstractButton* b : box->buttons()) {
                    if (plain(b->text()) == button) {
                        click(b);
                        return;
                    }
                }
                fail(QStringLiteral("the box has no %1 button").arg(button));
            }};
    }

    // Qt's own frame on Wayland centres the caption (14 pixels high) across the window and
    // its 3-pixel borders, and cuts it where its three boxes begin, 77 pixels from the right.
    static bool captionShown(const QWidget* window) {
        if (QGuiApplication::platformName() != QLatin1String("wayland")) {
            return true;
        }
        QFont font = QGuiApplication::font();
        font.setPixelSize(14);
        const int caption = QFontMetrics(font).horizontalAdvance(window->windowTitle());
        const int frame = window->width() + 6;
        return (frame + caption) / 2 <= frame - 77;
    }

    static bool noBox() { return QApplication::activeModalWidget() == nullptr; }

    // Asks `window` to be maximised as the maximise box of a frame drawn on Wayland does.
    void askMaximised(QWidget* window) {
        sizeBefore_ = window->size();
        window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    }

    // Back to the size it had when asked, in its normal state.
    bool normal(const QWidget* w) const {
        return w->size() == sizeBefore_ && w->windowHandle()->windowStates() == Qt::WindowNoState;
    }

    // The compositor's answer has had time to arrive (and to be undone): the window must be
    // back to normal, and the program still running (a compositor ends one whose maximised
    // window keeps its size).
    Step keptSize(const char* name, std::function<QWidget*()> window, std::function<void()> then) {
        return {
            name,
            [this, window] {
                return (clock_.elapsed() > kSettleMs && normal(window())) ||
                       clock_.elapsed() > kSettleMaxMs;
            },
            [this, window, then] {
                QWidget* w = window();
                if (!normal(w)) {
                    fail(QStringLiteral("asked to maximise, it is %1 x %2 (was %3 x %4), states %5")
                             .arg(w->width())
                             .arg(w->height())
                             .arg(sizeBefore_.width())
                             .arg(sizeBefore_.height())
                             .arg(int(w->windowHandle()->windowStates())));
                }
                then();
            }};
    }

    std::vector<Step> setupSteps() {
        return {
            // A close request from the compositor takes the Abort path, with its question.
            {"start-up", [] { return topLevel("TForm1") != nullptr; },
             [] {
                 activate(topLevel("TForm1"));
                 topLevel("TForm1")->windowHandle()->close();
             }},
            answer("close asked", QStringLiteral("Confirm"), QStringLiteral("Abort KUBOS setup?"),
                   QStringLiteral("No")),
            // From the disk: drive A:, so no un-install and the default directory.
            {"from the disk",
             [] {
                 if (!noBox()) {
                     return false;
                 }
                 auto* dir = named<QLineEdit>("TForm1", QStringLiteral("Directory"));
                 auto* uninstall =
                     named<QAbstractButton>("TForm1", QStringLiteral("Un-install KUBOS"));
                 return dir != nullptr && uninstall != nullptr &&
                        dir->text() == QLatin1String("c:\\kubos") && !uninstall->isEnabled();
             },
             [] {
                 click(named<QAbstractButton>("TForm1", QStringLiteral("Windows 3.1 install")));
             }},
            {"install chosen", [] { return openBox() != nullptr; },
             [this] { askMaximised(openBox()); }},
            keptSize("box kept its size", openBox, [] {}),
            answer("box answered", QStringLiteral("Information"),
                   QStringLiteral(
                       "Files will be copied into specified directory\r\n and a WINDOWS 3.1 "
                       "group created."),
                   QStringLiteral("OK")),
            {"ok", [] { return noBox(); },
             [] { click(named<QAbstractButton>("TForm1", QStringLiteral("OK"))); }},
            answer("new directory", QStringLiteral("Confirm"),
                   QStringLiteral(
                       "The specified directory does not exist.\r\nDo you want to create it ?"),
                   QStringLiteral("Yes")),
            answer("installed", QStringLiteral("Information"),
                   QStringLiteral("Installation successful"), QStringLiteral("OK")),
        };
    }

    // Clicks the menu bar's item `title` of the window `form`.
    void menuBarClick(QWidget* form, const QString& title) {
        auto* bar = form->findChild<QMenuBar*>();
        for (QAction* a : bar->actions()) {
            if (plain(a->text()) == title) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(a).center());
                return;
            }
        }
        fail(QStringLiteral("no %1 in the menu bar").arg(title));
    }

    // Once a menu is open, clicks its item `title`.
    Step menuItem(const char* name, QString title) {
        return {name, [] { return shown(qobject_cast<QMenu*>(QApplication::activePopupWidget())); },
                [this, title] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    for (QAction* a : menu->actions()) {
                        if (plain(a->text()) == title) {
                            QTest::mouseClick(menu, Qt::LeftButton, {},
                                              menu->actionGeometry(a).center());
                            return;
                        }
                    }
                    fail(QStringLiteral("no %1 in the menu").arg(title));
                }};
    }

    std::vector<Step> trainerSteps() {
        const auto form = [] { return topLevel("TMainForm"); };
        const auto about = [] { return topLevel("TAboutBox"); };
        const auto tabs = [] {
            return named<QTabBar>("TMainForm", QStringLiteral("Exercise Number"));
        };
        const auto button = [](const char* caption) {
            return named<QAbstractButton>("TMainForm", QString::fromLatin1(caption));
        };
        return {
            {"start-up", [form] { return form() != nullptr; }, [form] { activate(form()); }},
            // The activation step leaves only the tabs the learner has reached: 0.
            {"activated", [tabs] { return tabs() != nullptr && tabs()->count() == 1; },
             [this, form] { askMaximised(form()); }},
            keptSize("kept its size", form,
                     [this, form] { menuBarClick(form(), QStringLiteral("Help")); }),
            menuItem("help menu", QStringLiteral("About...")),
            {"about", [about] { return about() != nullptr; },
             [this, about] { askMaximised(about()); }},
            keptSize("about kept its size", about,
                     [] { click(named<QAbstractButton>("TAboutBox", QStringLiteral("OK"))); }),
            {"about closed", [about] { return about() == nullptr; },
             [this, form] { menuBarClick(form(), QStringLiteral("Exercise")); }},
            // Exercise offers tab 1 and opens its topic in a help window of its own.
            {"exercise 1 offered",
             [tabs] {
                 return tabs()->count() == 2 && tabs()->currentIndex() == 1 &&
                        topLevel("winhelp::HelpWindow") != nullptr;
             },
             [form] {
                 activate(form());
                 for (const char* estimate : {"Best", "Safe"}) {
                     QTest::keyClick(
                         named<QAbstractSpinBox>("TMainForm", QString::fromLatin1(estimate)),
                         Qt::Key_Up);
                 }
             }},
            {"estimated",
             [button] { return button("Start") != nullptr && button("Start")->isEnabled(); },
             [button] { click(button("Start")); }},
            {"a run",
             [] {
                 auto* trials = named<QLineEdit>("TMainForm", QStringLiteral("Trials"));
                 return trials != nullptr && trials->text().toInt() >= 2;
             },
             [button] { click(button("Stop")); }},
            answer("stopped", QStringLiteral("Confirm"),
                   QStringLiteral("Do you want to make a new estimate?"), QStringLiteral("No")),
            {"exit menu", [] { return noBox(); },
             [this, form] { menuBarClick(form(), QStringLiteral("Exit")); }},
            menuItem("no save", QStringLiteral("No save")),
            answer("leaving", QStringLiteral("Warning"), QStringLiteral("All work will be lost"),
                   QStringLiteral("OK")),
        };
    }

    QTimer poll_;
    QElapsedTimer clock_;
    std::vector<Step> steps_;
    std::size_t current_ = 0;
    const char* acting_ = nullptr;
    QString program_;
    int shots_ = 0;
    QSize sizeBefore_;
};

}  // namespace

class KubosDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "kubos_driver.json")
  public:
    QObject* create(const QString& key, const QString&) override {
        return key == QLatin1String("kubos_driver") ? new Driver : nullptr;
    }
};

#include "kubos_driver.moc"
