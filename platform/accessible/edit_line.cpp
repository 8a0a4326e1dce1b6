// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit_line.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QFocusEvent>

namespace {

// Answers assistive tools about an EditLine. It keeps no state of its own: answers are read from
// the widget when asked, and text comes from shown(), so offsets count characters as displayed.
class EditLineAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
  public:
    explicit EditLineAccessible(EditLine* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? shown() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value && !edit()->isReadOnly()) {
            edit()->setText(text);
        } else {
            QAccessibleWidget::setText(t, text);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = edit()->isReadOnly();
        s.editable = !edit()->isReadOnly();
        s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        s.selectableText = true;
        return s;
    }
    // The bases lie at different addresses in the object, so the pointer is cast to the interface
    // asked for before it becomes a void*; a bare this would be read as the wrong type.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (t == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && selectionCount() > 0) {
            *start = edit()->selectionStart();
            *end = edit()->selectionEnd();
        }
    }
    // A selection counts only while selectionTold() is true. Otherwise the line reports none, and
    // selection() gives 0 and 0, even if the edit has one.
    int selectionCount() const override {
        return edit()->selectionTold() && edit()->hasSelectedText() ? 1 : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) {
            edit()->deselect();
        }
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) {
            // QLineEdit takes a length where the interface gives an end: 2 to 5 becomes start 2,
            // length 3.
            edit()->setSelection(start, end - start);
        }
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        // The end is exclusive, and a negative one means the rest of the line: of "abcdef", 2 to 5
        // is "cde" and 2 to -1 is "cdef".
        return shown().mid(start, end < 0 ? -1 : end - start);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int offset) const override {
        const QRect place = edit()->characterPlace(offset);
        return place.isEmpty() ? QRect()
                               : QRect(edit()->mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint at = edit()->mapFromGlobal(point);
        return edit()->rect().contains(at) ? edit()->cursorPositionAt(at) : -1;
    }
    void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }
    // One run of plain text: the whole line.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Deleting and inserting come here too, as a replacement with nothing and of nothing. The
    // check is needed because QLineEdit's read-only mode stops the user, not calls such as
    // insert(). An empty range just places the caret, where insert() then adds the text.
    void replaceText(int start, int end, const QString& text) override {
        if (edit()->isReadOnly()) {
            return;
        }
        edit()->setSelection(start, end - start);
        edit()->insert(text);
    }

  private:
    EditLine* edit() const { return static_cast<EditLine*>(widget()); }
    // What is shown, so a hidden text stays hidden.
    QString shown() const { return edit()->displayText(); }
};

// Goes by the object's type and returns null for anything but an EditLine, which leaves other
// widgets to Qt's own handling and makes the static_cast in edit() valid.
QAccessibleInterface* accessibleEditLine(const QString&, QObject* object) {
    auto* edit = dynamic_cast<EditLine*>(object);
    return edit != nullptr ? new EditLineAccessible(edit) : nullptr;
}

}  // namespace

EditLine::EditLine(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    // A static initialiser runs once, so the factory is installed with the first EditLine and not
    // again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleEditLine);
        return true;
    }();
    (void)installed;
}

QRect EditLine::characterPlace(int offset) const {
    const QString line = displayText();
    if (offset < 0 || offset >= line.size()) {
        return {};
    }
    // Measured from the caret, which the edit keeps in view however far the line scrolls.
    const QFontMetrics metrics = fontMetrics();
    const QRect caret = cursorRect();
    // With the caret at 5, character 2 starts at the caret less the width of characters 2 to 4.
    const int left = caret.center().x() + metrics.horizontalAdvance(line.left(offset)) -
                     metrics.horizontalAdvance(line.left(cursorPosition()));
    // Clipping to the widget leaves an empty rectangle for a character scrolled out of view, which
    // characterRect() turns into a null one.
    return QRect(left, caret.top(), metrics.horizontalAdvance(line.at(offset)), caret.height())
        .intersected(rect());
}

void EditLine::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // These three reasons are the ones on which QLineEdit selects its whole text; other reasons
    // pass through unchanged.
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
        reason != Qt::ShortcutFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // The edit takes the focus without selecting, and selects once the focus has been told,
    // before anything else queued, a screen reader's questions included.
    QFocusEvent untold(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&untold);
    if (selectsOnTab_ && !hasSelectedText()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again because the call runs later, when the focus may have moved on or
                // text may have been selected. With the edit as its context, the call is dropped
                // if the edit is destroyed first.
                if (hasFocus() && !hasSelectedText()) {
                    selectAll();
                }
            },
            Qt::QueuedConnection);
    }
}
