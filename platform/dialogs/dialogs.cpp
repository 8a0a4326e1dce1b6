// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>

#include <array>
#include <utility>

namespace dialogs {

QString caption(Kind kind) {
    switch (kind) {
        case Kind::Warning:
            return QCoreApplication::translate("dialogs", "Warning");
        case Kind::Error:
            return QCoreApplication::translate("dialogs", "Error");
        case Kind::Information:
            return QCoreApplication::translate("dialogs", "Information");
        case Kind::Confirmation:
            return QCoreApplication::translate("dialogs", "Confirm");
    }
    return {};
}

int resultOf(Button button) {
    switch (button) {
        case mbOK:
            return mrOk;
        case mbCancel:
            return mrCancel;
        case mbYes:
            return mrYes;
        case mbNo:
            return mrNo;
        case mbAbort:
            return mrAbort;
    }
    return mrNone;
}

namespace {

QMessageBox::Icon iconOf(Kind kind) {
    switch (kind) {
        case Kind::Warning:
            return QMessageBox::Warning;
        case Kind::Error:
            return QMessageBox::Critical;
        case Kind::Information:
            return QMessageBox::Information;
        case Kind::Confirmation:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Button order as the old platform laid them out: Yes No OK Cancel Abort.
constexpr std::array<std::pair<Button, QMessageBox::StandardButton>, 5> kButtons{{
    {mbYes, QMessageBox::Yes},
    {mbNo, QMessageBox::No},
    {mbOK, QMessageBox::Ok},
    {mbCancel, QMessageBox::Cancel},
    {mbAbort, QMessageBox::Abort},
}};

int pressedResult(const QMessageBox& dialog) {
    const QAbstractButton* pressed = dialog.clickedButton();
    for (const auto& [button, standard] : kButtons) {
        if (pressed != nullptr && pressed == dialog.button(standard)) {
            return resultOf(button);
        }
    }
    // Closed from the title bar: the platform reports Cancel.
    return mrCancel;
}

// On Wayland Qt draws the box's frame itself: the caption centred in a 14-pixel font across
// the whole width, cut off where the minimise, maximise and close boxes begin (77 pixels from
// the right edge). A box narrower than the caption plus that much on either side shows only
// part of it ("Conf" for "Confirm"), so it is widened; elsewhere the window manager's frame
// fits its own caption.
constexpr int kWaylandFrameButtons = 77;

void widenForCaption(QMessageBox& dialog) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    QFont font = QGuiApplication::font();
    font.setPixelSize(14);
    const int needed =
        QFontMetrics(font).horizontalAdvance(dialog.windowTitle()) + 2 * kWaylandFrameButtons;
    // The button row spans the box, so its width sets the box's least width.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        buttons->setMinimumWidth(needed);
    }
}

// A screen reader names the box's picture by the box's kind, not as an unnamed image.
void nameIcon(QMessageBox& dialog, Kind kind) {
    if (auto* icon = dialog.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
        icon->setAccessibleName(caption(kind));
    }
}
// A box that asks Yes or No without a Cancel takes no Esc and no close request: the user
// answers it with a button. Left to Qt, both would answer No, which in some questions
// means "go on" (overwrite the existing directory).
class AnswerByButtonOnly final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QString escapedForLog(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '\\':
                out += QStringLiteral("\\\\");
                break;
            case '\r':
                out += QStringLiteral("\\r");
                break;
            case '\n':
                out += QStringLiteral("\\n");
                break;
            case '\t':
                out += QStringLiteral("\\t");
                break;
            default:
                out += c;
        }
    }
    return out;
}

void logClosedBox(const MessageBox& box, int result) {
    const QString path = qEnvironmentVariable(kDialogLogVariable);
    if (path.isEmpty()) {
        return;
    }
    // A log that cannot be written must not change what the program does.
    QFile log(path);
    if (log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        log.write((caption(box.kind) + QLatin1Char('\t') + escapedForLog(box.text) +
                   QLatin1Char('\t') + QString::number(result) + QLatin1Char('\n'))
                      .toUtf8());
    }
}

int QtDialogs::MessageDlg(const MessageBox& box) {
    QMessageBox dialog(iconOf(box.kind), caption(box.kind), box.text, QMessageBox::NoButton,
                       QApplication::activeWindow());
    for (const auto& [button, standard] : kButtons) {
        if (box.buttons & button) {
            dialog.addButton(standard);
        }
    }
    // Esc is Cancel where the box offers it, and the only button of a one-button box.
    AnswerByButtonOnly buttonsOnly;
    if (box.buttons & mbCancel) {
        dialog.setEscapeButton(QMessageBox::Cancel);
    } else if (box.buttons & mbNo) {
        dialog.installEventFilter(&buttonsOnly);
    }
    widenForCaption(dialog);
    nameIcon(dialog, box.kind);
    if (box.left || box.top) {
        dialog.adjustSize();
        const QPoint place = dialog.pos();
        dialog.move(box.left.value_or(place.x()), box.top.value_or(place.y()));
    }
    dialog.exec();
    const int result = pressedResult(dialog);
    logClosedBox(box, result);
    return result;
}

namespace {
Dialogs* g_override = nullptr;
}

Dialogs& defaultDialogs() {
    static QtDialogs real;
    return g_override != nullptr ? *g_override : real;
}

void setDefault(Dialogs* dialogs) {
    g_override = dialogs;
}

}  // namespace dialogs
