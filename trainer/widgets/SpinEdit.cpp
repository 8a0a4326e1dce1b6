// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinEdit.h"

#include "edit_line.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <cstdlib>

namespace {

// The spin box as a screen reader reads it: its value, and the text of its edit as that
// edit tells it (one run over the whole line, so that a line read at the caret is whole).
class SpinEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleValueInterface,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
  public:
    explicit SpinEditAccessible(TSpinEdit* box) : QAccessibleWidget(box, QAccessible::SpinBox) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? box()->shownText() : QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        switch (t) {
            case QAccessible::ValueInterface:
                return static_cast<QAccessibleValueInterface*>(this);
            case QAccessible::TextInterface:
                return static_cast<QAccessibleTextInterface*>(this);
            case QAccessible::EditableTextInterface:
                return static_cast<QAccessibleEditableTextInterface*>(this);
            default:
                return QAccessibleWidget::interface_cast(t);
        }
    }

    QVariant currentValue() const override { return box()->value(); }
    void setCurrentValue(const QVariant& value) override { box()->stepToValue(value.toInt()); }
    QVariant maximumValue() const override { return box()->maximum(); }
    QVariant minimumValue() const override { return box()->minimum(); }
    QVariant minimumStepSize() const override { return box()->stepSize(); }

    void selection(int index, int* start, int* end) const override {
        edit()->selection(index, start, end);
    }
    int selectionCount() const override { return edit()->selectionCount(); }
    void addSelection(int start, int end) override { edit()->addSelection(start, end); }
    void removeSelection(int index) override { edit()->removeSelection(index); }
    void setSelection(int index, int start, int end) override {
        edit()->setSelection(index, start, end);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit()->text(start, end); }
    int characterCount() const override { return edit()->characterCount(); }
    QRect characterRect(int offset) const override { return edit()->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return edit()->offsetAtPoint(point); }
    void scrollToSubstring(int start, int end) override { edit()->scrollToSubstring(start, end); }
    QString attributes(int offset, int* start, int* end) const override {
        return edit()->attributes(offset, start, end);
    }

    void deleteText(int start, int end) override { editable()->deleteText(start, end); }
    void insertText(int offset, const QString& text) override {
        editable()->insertText(offset, text);
    }
    void replaceText(int start, int end, const QString& text) override {
        editable()->replaceText(start, end, text);
    }

  private:
    TSpinEdit* box() const { return static_cast<TSpinEdit*>(widget()); }
    QAccessibleInterface* line() const {
        return QAccessible::queryAccessibleInterface(box()->textLine());
    }
    QAccessibleTextInterface* edit() const { return line()->textInterface(); }
    QAccessibleEditableTextInterface* editable() const { return line()->editableTextInterface(); }
};

QAccessibleInterface* accessibleSpinEdit(const QString&, QObject* object) {
    auto* box = dynamic_cast<TSpinEdit*>(object);
    return box != nullptr ? new SpinEditAccessible(box) : nullptr;
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent, bool typingAllowed) : QAbstractSpinBox(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleSpinEdit);
        return true;
    }();
    (void)installed;
    auto* edit = new EditLine(QString(), this);
    setLineEdit(edit);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    setKeyboardTracking(true);
    edit->setReadOnly(!typingAllowed);
    edit->setSelectionTold(typingAllowed);
    connect(edit, &QLineEdit::textEdited, this, &TSpinEdit::textEdited);
}

void TSpinEdit::setShownText(const QString& text) {
    if (lineEdit()->text() != text) {
        lineEdit()->setText(text);
        QAccessibleValueChangeEvent changed(this, value());
        QAccessible::updateAccessibility(&changed);
    }
}

void TSpinEdit::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

int TSpinEdit::value() const {
    bool ok = false;
    const int number = shownText().toInt(&ok);
    return ok ? number : minimum_;
}

void TSpinEdit::stepToValue(int target) {
    // A greyed box takes no steps, from the arrows or from a screen reader.
    while (isEnabled() && value() != target) {
        const int before = value();
        const bool raise = target > before;
        emit stepped(raise != upArrowLowers_ ? 1 : -1);
        const int after = value();
        if (after == before || (raise ? after >= target : after <= target)) {
            return;
        }
    }
}

QString TSpinEdit::shownText() const {
    return lineEdit()->text();
}

void TSpinEdit::setArrowsEnabled(bool up, bool down) {
    upEnabled_ = up;
    downEnabled_ = down;
    update();
}

void TSpinEdit::stepBy(int steps) {
    const int direction = steps > 0 ? 1 : -1;
    for (int i = 0; i < std::abs(steps); ++i) {
        emit stepped(direction);
    }
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    StepEnabled flags = StepNone;
    if (upEnabled_) {
        flags |= StepUpEnabled;
    }
    if (downEnabled_) {
        flags |= StepDownEnabled;
    }
    return flags;
}

QValidator::State TSpinEdit::validate(QString&, int& pos) const {
    if (lineEdit()->isReadOnly()) {
        pos = 0;
    }
    return QValidator::Acceptable;
}

void TSpinEdit::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) {
        QAbstractSpinBox::focusInEvent(event);
        return;
    }
    // The box takes the focus without selecting and highlights its text once the focus has
    // been told; a box the learner cannot type into highlights it from the end, so that its
    // caret stays at the start.
    QFocusEvent untold(event->type(), Qt::OtherFocusReason);
    QAbstractSpinBox::focusInEvent(&untold);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!hasFocus()) {
                return;
            }
            QLineEdit* edit = lineEdit();
            const auto length = static_cast<int>(edit->text().size());
            if (edit->isReadOnly()) {
                edit->setSelection(length, -length);
            } else {
                edit->selectAll();
            }
        },
        Qt::QueuedConnection);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    // Only a move to another control counts as leaving; a box opening, or the menu bar taking
    // the keys (Alt, F10, a menu's letter), does not.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        reason != Qt::MenuBarFocusReason) {
        emit focusLeft();
    }
}

// One press of an arrow key is one step; Page Up and Page Down do not step at all.
void TSpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

// The old spin edits ignored the wheel; a scroll over the window must not change an estimate.
void TSpinEdit::wheelEvent(QWheelEvent* event) {
    event->ignore();
}
