#include "gauge.h"

#include <QColor>
#include <QWidget>

TBiGauge::TBiGauge(QWidget* parent)
    : control_(std::make_unique<vbx::Control>(QStringLiteral("GAUGE.VBX"),
                                              QStringLiteral("BIGAUGE"), parent)) {
    control_->setInt16(MinIndex, 0);
    control_->setInt16(MaxIndex, 100);
    control_->setInt16(ValueIndex, 20);
    control_->setInt16(MarginIndex, 2);
    control_->setInt16(BevelSizeIndex, 3);
    control_->setInt16(OrientationIndex, 1);
    control_->setInt16(BevelStyleIndex, 0);
    setProperty(BarColorIndex, vbx::Value::fromColor(Qt::blue));
}

void TBiGauge::setValue(int v) {
    control_->setInt16(ValueIndex, v);
}

int TBiGauge::Value() const {
    return control_->int16(ValueIndex);
}

void TBiGauge::setGeometry(int left, int top, int width, int height) {
    widget()->setGeometry(left, top, width, height);
}

void TBiGauge::setProperty(int index, const vbx::Value& value) {
    control_->setProperty(index, value);
}

vbx::Value TBiGauge::property(int index) const {
    return control_->property(index);
}

QWidget* TBiGauge::widget() const {
    return control_->widget();
}
