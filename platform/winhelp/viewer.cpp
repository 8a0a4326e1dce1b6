// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer.h"

#include "dialogs.h"
#include "help_collection.h"
#include "help_language.h"
#include "help_locator.h"
#include "help_window.h"
#include "jump_macro.h"
#include "topic_browser.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QScreen>

#include <algorithm>

namespace winhelp {

namespace {

// Compiled into the library, so the viewer's own help goes wherever the programs go.
const QString kHelpOnHelpResource = QStringLiteral(":/winhelp/winhelp.qch");
const QString kHelpOnHelpName = QStringLiteral("WINHELP.HLP");

// Without a window manager a window must place itself: beside its owner, or near the
// top left of the screen, each further window a step down and right of the one before.
void place(QWidget* window, QWidget* owner, int step) {
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QPoint at = area.topLeft() + QPoint(40, 40);
    if (owner) {
        const QRect frame = owner->window()->frameGeometry();
        at = frame.topLeft() + QPoint(60, 40);
    }
    at += QPoint(30, 30) * step;
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - window->width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - window->height())));
    window->move(at);
}

}  // namespace

Viewer::Viewer(QString folder) : folder_(std::move(folder)) {}

Viewer::~Viewer() {
    // At program exit the application may be gone, and with it every window.
    if (!QCoreApplication::instance()) {
        return;
    }
    for (const QPointer<HelpWindow>& window : std::as_const(windows_)) {
        delete window.data();
    }
}

bool Viewer::fail(const QString& text) {
    dialogs::defaultDialogs().MessageDlg(dialogs::Kind::Error, text, dialogs::mbOK);
    return false;
}

HelpWindow* Viewer::openWindow(const QString& path, const QString& displayName, QWidget* owner) {
    const QString key = QFileInfo(path).absoluteFilePath();
    if (HelpWindow* open = windows_.value(key)) {
        return open;
    }
    QString error;
    auto collection = HelpCollection::open(path, displayName, &error);
    if (!collection) {
        fail(error);
        return nullptr;
    }
    // The learner's language where the file carries it, else the file's own English.
    if (auto translated = collection->translation(helpLanguages(QLocale().uiLanguages()))) {
        collection = std::move(translated);
    }
    auto* window = new HelpWindow(std::move(collection), [this, owner = QPointer<QWidget>(owner)] {
        if (HelpWindow* help = helpOnHelpWindow(owner)) {
            help->showContents();
            help->presentSoon();
        }
    });
    windows_.removeIf([](const auto& entry) { return entry.value().isNull(); });
    place(window, owner, int(windows_.size()));
    windows_.insert(key, window);
    return window;
}

HelpWindow* Viewer::windowFor(const QString& file, QWidget* owner) {
    const QString folder = folder_.isEmpty() ? QCoreApplication::applicationDirPath() : folder_;
    const QString path = locateHelpFile(file, folder);
    if (path.isEmpty()) {
        fail(QCoreApplication::translate("winhelp", "Cannot find the help file %1.")
                 .arg(QFileInfo(file).fileName()));
        return nullptr;
    }
    return openWindow(path, QFileInfo(file).fileName(), owner);
}

HelpWindow* Viewer::helpOnHelpWindow(QWidget* owner) {
    return openWindow(kHelpOnHelpResource, kHelpOnHelpName, owner);
}

bool Viewer::WinHelp(QWidget* owner, const QString& file, unsigned command, const Data& data) {
    HelpWindow* window =
        command == HELP_HELPONHELP ? helpOnHelpWindow(owner) : windowFor(file, owner);
    if (!window) {
        return false;
    }
    const QString name = window->collection().displayName();
    // A window waiting to come up (the contents asked for just before) is on screen
    // before the refusal, as it would have been without the wait.
    const auto refuse = [this, window](const QString& text) {
        window->presentIfDue();
        return fail(text);
    };
    switch (command) {
        case HELP_CONTENTS:
        case HELP_HELPONHELP:
            window->showContents();
            // A jump to a topic often follows at once.
            window->presentSoon();
            return true;
        case HELP_CONTEXT: {
            const quint32* number = std::get_if<quint32>(&data);
            const QUrl topic = number ? window->collection().topicForNumber(*number) : QUrl();
            if (topic.isEmpty()) {
                return refuse(
                    QCoreApplication::translate(
                        "winhelp", "The help file %1 has no topic for context number %2.")
                        .arg(name, number ? QString::number(*number) : QStringLiteral("?")));
            }
            window->showTopic(topic);
            break;
        }
        case HELP_COMMAND: {
            const QString* macro = std::get_if<QString>(&data);
            const std::optional<QString> context = macro ? parseJumpId(*macro) : std::nullopt;
            if (!context) {
                return refuse(QCoreApplication::translate(
                                  "winhelp", "The help macro %1 cannot be carried out.")
                                  .arg(macro ? *macro : QString()));
            }
            const QUrl topic = window->collection().topicForContext(*context);
            if (topic.isEmpty()) {
                return refuse(QCoreApplication::translate("winhelp",
                                                          "The help file %1 has no topic named %2.")
                                  .arg(name, *context));
            }
            window->showTopic(topic);
            break;
        }
        case HELP_PARTIALKEY: {
            const QString* key = std::get_if<QString>(&data);
            window->showIndex(key ? *key : QString());
            break;
        }
        default:
            return refuse(
                QCoreApplication::translate("winhelp", "The help viewer does not know command %1.")
                    .arg(command));
    }
    window->present();
    return true;
}

}  // namespace winhelp
