// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "secret_text.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSet>

namespace {

// Puts a handler into Qt's accessibility updates that swaps the text in events of registered line
// edits for asterisks. keepTextFromScreenReaders installs it and registers an edit; maskSecrets
// looks up each event's object in that set, and forward hands the event on. The set and the
// earlier handler are shared statics used without a lock.
QSet<const QObject*>& secretEdits() {
    static QSet<const QObject*> edits;
    return edits;
}

// Null when no handler was installed before ours; forward then takes the platform's way.
QAccessible::UpdateHandler& nextHandler() {
    static QAccessible::UpdateHandler next = nullptr;
    return next;
}

// Keeps the length, so positions in the event still fit: "1234" becomes "****".
QString masked(const QString& text) {
    return QString(text.size(), QLatin1Char('*'));
}

void forward(QAccessibleEvent* event);

// A line edit tells of a change with the characters typed, whatever it shows; a secret
// edit's changes go on with the characters masked.
void maskSecrets(QAccessibleEvent* event) {
    QObject* object = event->object();
    if (object == nullptr || !secretEdits().contains(object)) {
        forward(event);
        return;
    }
    switch (event->type()) {
        case QAccessible::TextInserted: {
            const auto* insert = static_cast<QAccessibleTextInsertEvent*>(event);
            QAccessibleTextInsertEvent safe(object, insert->changePosition(),
                                            masked(insert->textInserted()));
            // The constructor puts the cursor after the inserted text, so the real position is
            // copied over it.
            safe.setCursorPosition(insert->cursorPosition());
            forward(&safe);
            return;
        }
        case QAccessible::TextRemoved: {
            const auto* remove = static_cast<QAccessibleTextRemoveEvent*>(event);
            QAccessibleTextRemoveEvent safe(object, remove->changePosition(),
                                            masked(remove->textRemoved()));
            safe.setCursorPosition(remove->cursorPosition());
            forward(&safe);
            return;
        }
        case QAccessible::TextUpdated: {
            const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
            QAccessibleTextUpdateEvent safe(object, update->changePosition(),
                                            masked(update->textRemoved()),
                                            masked(update->textInserted()));
            safe.setCursorPosition(update->cursorPosition());
            forward(&safe);
            return;
        }
        default:
            forward(event);
    }
}

// To the handler that was there before, or to the platform's screen-reader bridge, which
// answers only while no handler is installed.
void forward(QAccessibleEvent* event) {
    if (QAccessible::UpdateHandler next = nextHandler(); next != nullptr) {
        next(event);
        return;
    }
    // With maskSecrets still installed, updateAccessibility would call it again and recurse
    // without end. It has to be put back afterwards, or later events would go out unmasked.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(maskSecrets);
}

}  // namespace

void keepTextFromScreenReaders(QLineEdit* edit) {
    // Runs once, however many edits are registered. A second install would return maskSecrets
    // itself as the earlier handler, and forward would then call it forever.
    static const bool installed = [] {
        nextHandler() = QAccessible::installUpdateHandler(maskSecrets);
        return true;
    }();
    (void)installed;
    secretEdits().insert(edit);
    // Without this, a later object at the same address would be taken for a secret edit.
    QObject::connect(edit, &QObject::destroyed, [](QObject* gone) { secretEdits().remove(gone); });
}
