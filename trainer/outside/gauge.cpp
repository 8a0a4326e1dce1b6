// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gauge.h"

#include <QColor>
#include <QWidget>

// Wraps a gauge control and gives it its starting values; the current value is kept in the
// control, not in a copy here.
TBiGauge::TBiGauge(QWidget* parent)
    : TVbxControl(QStringLiteral("GAUGE.VBX"), QStringLiteral("BIGAUGE"), parent) {
    control().setInt16(MinIndex, 0);
    control().setInt16(MaxIndex, 100);
    // Comes after the range, since a value outside Min to Max is refused.
    control().setInt16(ValueIndex, 20);
    control().setInt16(MarginIndex, 2);
    control().setInt16(BevelSizeIndex, 3);
    control().setInt16(OrientationIndex, 1);
    control().setInt16(BevelStyleIndex, 0);
    setProperty(BarColorIndex, vbx::Value::fromColor(Qt::blue));
}

void TBiGauge::setValue(int v) {
    control().setInt16(ValueIndex, v);
}

int TBiGauge::Value() const {
    return control().int16(ValueIndex);
}
