// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

// Text a screen reader may read but not change, whole and without a caret.
class ReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    ReadOnlyTextAccessible(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    // Starts from the widget's own state, so flags such as invisible or disabled still come
    // through, and then forces the three that mark plain reading text.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.focusable = false;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? shownText() : QAccessibleWidget::text(t);
    }
    // The cast moves the pointer to the second base class; a bare this returned as void* would
    // point at the wrong part of the object.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                               : QAccessibleWidget::interface_cast(t);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // A negative end reads to the end of the text. With "Hello", (1, 3) gives "el" and (1, -1)
    // gives "ello".
    QString text(int start, int end) const override {
        return shownText().mid(start, end < 0 ? -1 : end - start);
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Whatever the offset, the answer is one run over the whole text with no attributes.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  protected:
    // The text-reading methods here all ask this anew, so lengths and ranges follow the current
    // text.
    virtual QString shownText() const = 0;
};
