#pragma once

#include "Panel.h"

// The green table the dice are thrown on: shadow, four legs, rim and top, painted in
// that order, later over earlier. The dice are child controls lying above it.
class TDiceTable : public TPanel {
    Q_OBJECT
  public:
    explicit TDiceTable(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
