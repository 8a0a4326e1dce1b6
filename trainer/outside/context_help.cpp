// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "context_help.h"

#include "winhelp.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>
#include <QWidget>

namespace outside {

namespace {

constexpr const char* kProperty = "kubosHelpContext";

// The menu that holds `item` as one of its entries, if any.
QMenu* menuHolding(const QAction* item) {
    for (QObject* object : item->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(object)) {
            return menu;
        }
    }
    return nullptr;
}

}  // namespace

void setHelpContext(QObject* widgetOrAction, int number) {
    widgetOrAction->setProperty(kProperty, number);
}

// An object without the property gives an invalid QVariant, which converts to 0, so 0 means "no
// topic" throughout.
int helpContext(const QObject* widgetOrAction) {
    return widgetOrAction ? widgetOrAction->property(kProperty).toInt() : 0;
}

int helpContextFor(const QWidget* widget) {
    // A dialog does not fall back to its owner: the search ends at the window.
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (const int number = helpContext(w)) {
            return number;
        }
    }
    return 0;
}

int helpContextFor(const QAction* item) {
    // Menus nest only a few levels; the bound guards against a menu holding itself.
    for (int depth = 0; item && depth < 32; ++depth) {
        if (const int number = helpContext(item)) {
            return number;
        }
        // An entry without a number takes that of the submenu it sits in, then of the menu above.
        // A title on the menu bar is held by no QMenu, so the climb ends there.
        const QMenu* menu = menuHolding(item);
        item = menu ? menu->menuAction() : nullptr;
    }
    return 0;
}

ContextHelp::ContextHelp(winhelp::Help& help, QString file, QObject* parent)
    : QObject(parent), help_(help), file_(std::move(file)) {}

bool ContextHelp::showContext(QWidget* owner, int number) {
    // Checked before the cast below, where -1 would become 4294967295.
    if (number <= 0) {
        return false;
    }
    QWidget* window = owner ? owner->window() : nullptr;
    return help_.WinHelp(window, file_, winhelp::HELP_CONTEXT, static_cast<quint32>(number));
}

bool ContextHelp::eventFilter(QObject* watched, QEvent* event) {
    // An application-wide filter also sees the key on its way to the QWindow; waiting for a widget
    // avoids acting on it there.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto modifiers =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key->key() != Qt::Key_F1 || modifiers != Qt::NoModifier || key->isAutoRepeat()) {
        return false;
    }
    return helpOnMenuItem() || helpOnFocusWidget();
}

bool ContextHelp::helpOnMenuItem() {
    const QAction* item = nullptr;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        item = menu->activeAction() ? menu->activeAction() : menu->menuAction();
    } else if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget())) {
        item = bar->activeAction();
    }
    if (!item) {
        return false;
    }
    const int number = helpContextFor(item);
    // The menu closes whether or not the item has a topic, as a menu does on F1.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    // A menu opened from the keyboard leaves its bar in keyboard mode with the focus, where
    // it would stay, deaf to Alt and the menus' letters, after the help closes: it hands the
    // focus back as Esc does.
    if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget())) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &escape);
    }
    QWidget* owner = QApplication::activeWindow();
    if (number > 0) {
        showContext(owner, number);
    }
    return true;
}

bool ContextHelp::helpOnFocusWidget() {
    QWidget* widget = QApplication::focusWidget();
    if (!widget) {
        // With no focus the active window is asked; if that is null too, the lookup gives 0 and
        // the key passes on.
        widget = QApplication::activeWindow();
    }
    const int number = helpContextFor(widget);
    if (number <= 0) {
        return false;
    }
    showContext(widget, number);
    return true;
}

}  // namespace outside
