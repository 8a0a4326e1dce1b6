// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vbx_wrapper.h"

class QWidget;

// A die of the main window: the "MhDice" control of MHDC200.VBX, through the control host.
class TMhDice : public TVbxControl {
  public:
    // Property indexes of the control.
    static constexpr int BackColorIndex = 3;
    static constexpr int ValueIndex = 16;
    static constexpr int AutoSizeIndex = 23;
    static constexpr int TopSideColorIndex = 24;
    static constexpr int RightSideColorIndex = 25;
    static constexpr int LeftSideColorIndex = 26;
    static constexpr int FillColorIndex = 27;

    // Loads the control with the design's colours, hidden. Throws vbx::Error.
    explicit TMhDice(QWidget* parent);

    // The face shown, 1 to 6; other values throw "Error setting property at index #16".
    void setValue(int v);
    int Value() const;

    // Shown or hidden at once.
    void setVisible(bool visible);
    bool Visible() const;

    // A plain flag of the program's own: it neither greys nor hides the die.
    void setEnabled(bool enabled);
    bool Enabled() const;

    void setLeft(int left);
    int Left() const;

  private:
    bool enabled_ = true;
};
