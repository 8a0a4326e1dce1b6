// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "die_painter.h"
#include "vbx_abi.h"

#include <QWidget>

// The "MhDice" control: one die showing the face of its Value property.
class MhDice : public QWidget {
  public:
    static constexpr int BackColor = 3;
    static constexpr int Value = 16;
    static constexpr int AutoSize = 23;
    static constexpr int TopSideColor = 24;
    static constexpr int RightSideColor = 25;
    static constexpr int LeftSideColor = 26;
    static constexpr int FillColor = 27;
    // Size of the die when AutoSize is off; with it on the die fills the control.
    static constexpr int NaturalSize = 32;

    explicit MhDice(QWidget* parent);

    // A value of the wrong type, or a face outside 1 to 6, is refused.
    bool writeProperty(int index, VbxValue value);
    bool readProperty(int index, VbxValue* value) const;

    const mhrun::DieLook& look() const { return look_; }
    bool autoSize() const { return autoSize_; }
    // Where the die is drawn within the control.
    QRectF dieBounds() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void announceFace();

    mhrun::DieLook look_;
    bool autoSize_ = true;
};
