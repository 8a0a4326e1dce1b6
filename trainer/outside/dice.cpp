#include "dice.h"

#include <QColor>
#include <QWidget>

TMhDice::TMhDice(QWidget* parent)
    : control_(std::make_unique<vbx::Control>(QStringLiteral("MHDC200.VBX"),
                                              QStringLiteral("MhDice"), parent)) {
    const QColor table(192, 220, 192);
    setProperty(BackColorIndex, vbx::Value::fromColor(table));
    setProperty(FillColorIndex, vbx::Value::fromColor(table));
    setProperty(TopSideColorIndex, vbx::Value::fromColor(Qt::white));
    setProperty(RightSideColorIndex, vbx::Value::fromColor(Qt::white));
    setProperty(LeftSideColorIndex, vbx::Value::fromColor(QColor(192, 192, 192)));
    setProperty(AutoSizeIndex, vbx::Value::fromBool(true));
    setVisible(false);
}

void TMhDice::setValue(int v) {
    control_->setInt16(ValueIndex, v);
}

int TMhDice::Value() const {
    return control_->int16(ValueIndex);
}

void TMhDice::setVisible(bool visible) {
    widget()->setVisible(visible);
}

bool TMhDice::Visible() const {
    return widget()->isVisibleTo(widget()->parentWidget());
}

void TMhDice::setEnabled(bool enabled) {
    enabled_ = enabled;
}

bool TMhDice::Enabled() const {
    return enabled_;
}

void TMhDice::setLeft(int left) {
    widget()->move(left, widget()->y());
}

int TMhDice::Left() const {
    return widget()->x();
}

void TMhDice::setGeometry(int left, int top, int width, int height) {
    widget()->setGeometry(left, top, width, height);
}

void TMhDice::setProperty(int index, const vbx::Value& value) {
    control_->setProperty(index, value);
}

vbx::Value TMhDice::property(int index) const {
    return control_->property(index);
}

QWidget* TMhDice::widget() const {
    return control_->widget();
}
