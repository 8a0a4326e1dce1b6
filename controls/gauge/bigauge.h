// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vbx_abi.h"

#include <QColor>
#include <QRect>
#include <QWidget>

// The "BIGAUGE" control: a bar filled in BarColor for the share of Value between Min and
// Max, inside a bevel and a margin.
class BiGauge : public QWidget {
  public:
    static constexpr int Min = 12;
    static constexpr int Max = 13;
    static constexpr int Value = 14;
    static constexpr int Margin = 15;
    static constexpr int Orientation = 16;
    static constexpr int BarColor = 17;
    static constexpr int BevelSize = 18;
    static constexpr int BevelStyle = 19;

    enum class Direction { Horizontal = 0, Vertical = 1 };  // vertical fills from the bottom
    enum class Bevel { Lowered = 0, Raised = 1, None = 2 };

    explicit BiGauge(QWidget* parent);

    // Refused: a value of the wrong type, Value outside Min to Max, Min not below Max,
    // a negative margin or bevel, an unknown orientation or bevel style.
    // A new Min or Max brings Value into the range.
    bool writeProperty(int index, VbxValue value);
    bool readProperty(int index, VbxValue* value) const;

    int minimum() const { return min_; }
    int maximum() const { return max_; }
    int value() const { return value_; }
    // The area inside bevel and margin, and the part of it the bar fills.
    QRect trough() const;
    QRect bar() const;
    // "50 %": the share of the range the bar shows.
    QString percentText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void valueChanged();

    int min_ = 0;
    int max_ = 100;
    int value_ = 0;
    int margin_ = 2;
    int bevelSize_ = 3;
    Direction direction_ = Direction::Vertical;
    Bevel bevel_ = Bevel::Lowered;
    QColor barColor_ = Qt::blue;
};
