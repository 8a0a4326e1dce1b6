// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vbx_wrapper.h"

class QWidget;

// The speed gauge of the main window: the "BIGAUGE" control of GAUGE.VBX.
class TBiGauge : public TVbxControl {
  public:
    // Property indexes of the control.
    static constexpr int MinIndex = 12;
    static constexpr int MaxIndex = 13;
    static constexpr int ValueIndex = 14;
    static constexpr int MarginIndex = 15;
    static constexpr int OrientationIndex = 16;
    static constexpr int BarColorIndex = 17;
    static constexpr int BevelSizeIndex = 18;
    static constexpr int BevelStyleIndex = 19;

    // Loads the control with the design's values (0 to 100 at 20, vertical, blue bar).
    // Throws vbx::Error.
    explicit TBiGauge(QWidget* parent);

    // Min to Max; other values throw "Error setting property at index #14".
    void setValue(int v);
    int Value() const;
};
