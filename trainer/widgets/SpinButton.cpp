// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinButton.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QToolButton>

namespace {

// The arrows as a screen reader sees them: the value, its range and step, and Increase /
// Decrease pressing an arrow. Setting a value presses the arrow
// towards it until it is reached or passed.
class AccessibleStepper : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit AccessibleStepper(TSpinButton* arrows)
        : QAccessibleWidget(arrows, QAccessible::SpinBox), arrows_(arrows) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            // The cast matters because the pointer leaves as void*: the value interface is a
            // second base, with its own address inside the object.
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return QString::number(arrows_->value());
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return arrows_->value(); }
    // Relies on whoever handles the click calling setShownValue before the signal returns, since
    // the value is read again straight after it. With a value of 10, a target of 15 and steps of
    // 10, one upClick gives 20, which has passed 15, so the loop ends there.
    void setCurrentValue(const QVariant& value) override {
        const int target = value.toInt();
        while (arrows_->value() != target) {
            const int before = arrows_->value();
            const bool raise = target > before;
            emit raise ? arrows_->upClick() : arrows_->downClick();
            const int after = arrows_->value();
            // An unchanged value means the press had no effect, for instance at the end of the
            // range; without this test the loop would never end.
            if (after == before || (raise ? after >= target : after <= target)) {
                return;
            }
        }
    }
    QVariant maximumValue() const override { return arrows_->maximum(); }
    QVariant minimumValue() const override { return arrows_->minimum(); }
    QVariant minimumStepSize() const override { return arrows_->step(); }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString& name) override {
        // Emitting the signal directly bypasses the buttons, so a disabled widget has to be
        // refused here.
        if (!arrows_->isEnabled()) {
            return;
        }
        if (name == increaseAction()) {
            emit arrows_->upClick();
        } else if (name == decreaseAction()) {
            emit arrows_->downClick();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    TSpinButton* arrows_;
};

QAccessibleInterface* accessibleStepper(const QString&, QObject* object) {
    if (auto* arrows = qobject_cast<TSpinButton*>(object)) {
        return new AccessibleStepper(arrows);
    }
    // Null tells Qt that this factory does not serve the object, so it can ask the others.
    return nullptr;
}

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Each repeat while the button is held sends clicked again, and so counts as a further step.
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(400);
    button->setAutoRepeatInterval(100);
    // The focus stays off the arrows; the surrounding widget takes it and handles the keys.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(name);
    return button;
}

}  // namespace

TSpinButton::TSpinButton(QWidget* parent)
    : QWidget(parent),
      up_(makeArrow(this, Qt::UpArrow, tr("Faster"))),
      down_(makeArrow(this, Qt::DownArrow, tr("Slower"))) {
    setFocusPolicy(Qt::StrongFocus);
    // Runs for every instance, but Qt keeps a given factory only once.
    QAccessible::installFactory(accessibleStepper);
    // Signal to signal: a mouse click and a cursor key reach the owner as the same upClick or
    // downClick.
    connect(up_, &QToolButton::clicked, this, &TSpinButton::upClick);
    connect(down_, &QToolButton::clicked, this, &TSpinButton::downClick);
}

void TSpinButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up) {
        emit upClick();
    } else if (event->key() == Qt::Key_Down) {
        emit downClick();
    } else {
        // Other keys go to the base class, which leaves them for the parent widget.
        QWidget::keyPressEvent(event);
    }
}

void TSpinButton::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower arrow takes the odd pixel: a height of 21 gives 10 above and 11 below.
    down_->setGeometry(0, half, width(), height() - half);
}

void TSpinButton::setShownValue(int value, int minimum, int maximum, int step) {
    // The range and step are stored before the event goes out, so a screen reader that asks back
    // gets the new ones. The value is not clamped to them.
    minimum_ = minimum;
    maximum_ = maximum;
    step_ = step;
    // Only a changed value is announced; a new range or step alone stays silent. No click signal
    // is sent, so a click handler can call this without setting off another step.
    if (value_ != value) {
        value_ = value;
        QAccessibleValueChangeEvent changed(this, value);
        QAccessible::updateAccessibility(&changed);
    }
}
