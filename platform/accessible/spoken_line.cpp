// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_line.h"

#include "read_only_text.h"

#include <QAccessible>
#include <QWidget>

namespace {

// A line a screen reader speaks as it changes, inside the control that has the focus. Qt
// 6.4 tells of a changed name or description without the new text, so a screen reader
// cannot speak those; Orca 43 speaks text inserted into the focused object or its child
// when the text inserted is the selection, as a new message, selected whole, is.
class SpokenLine final : public QWidget {
  public:
    explicit SpokenLine(QWidget* host) : QWidget(host) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        show();
    }

    const QString& text() const { return text_; }
    void say(const QString& what) {
        text_ = what;
        if (!what.isEmpty()) {
            QAccessibleTextInsertEvent inserted(this, 0, what);
            QAccessible::updateAccessibility(&inserted);
        }
    }

  private:
    QString text_;
};

class SpokenLineAccessible final : public ReadOnlyTextAccessible {
  public:
    explicit SpokenLineAccessible(SpokenLine* line)
        : ReadOnlyTextAccessible(line, QAccessible::StatusBar) {}

    void selection(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
    }
    int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }

  protected:
    QString shownText() const override { return static_cast<SpokenLine*>(widget())->text(); }
};

QAccessibleInterface* accessibleSpokenLine(const QString&, QObject* object) {
    auto* line = dynamic_cast<SpokenLine*>(object);
    return line != nullptr ? new SpokenLineAccessible(line) : nullptr;
}

void installFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleSpokenLine);
        return true;
    }();
    (void)installed;
}

}  // namespace

void announce(QWidget* focused, const QString& what) {
    if (focused == nullptr || !QAccessible::isActive()) {
        return;
    }
    SpokenLine* line = nullptr;
    for (QObject* child : focused->children()) {
        if ((line = dynamic_cast<SpokenLine*>(child)) != nullptr) {
            break;
        }
    }
    if (line == nullptr) {
        installFactoryOnce();
        line = new SpokenLine(focused);
    }
    line->say(what);
}
