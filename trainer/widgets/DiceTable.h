// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Panel.h"

#include <QColor>
#include <QImage>
#include <QSize>

// The green table the dice are thrown on: shadow, four legs, rim and top, painted in
// that order, later over earlier. The dice are child controls lying above it.
class TDiceTable : public TPanel {
    Q_OBJECT
  public:
    explicit TDiceTable(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // What the picture depends on.
    struct Look {
        QSize size;
        Bevel outer;
        Bevel inner;
        QColor background;
        qreal pixelRatio;
        bool operator==(const Look&) const = default;
    };
    Look look() const;
    static QImage drawTable(const Look& look);

    // The table, bevels and all, drawn when first shown in each look and kept: its smooth
    // curves are the costliest drawing of the main window, and the dice are drawn over it
    // many times a second during a run.
    const QImage& picture();

    QImage picture_;
    Look drawn_{};
};
