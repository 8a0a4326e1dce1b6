// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QPainter;

// A flat panel with the old form library's bevels: an outer and an inner ring, each
// raised, lowered or absent. Its text colour is what its children inherit.
class TPanel : public QWidget {
    Q_OBJECT
  public:
    enum class Bevel { None, Raised, Lowered };

    explicit TPanel(QWidget* parent, Bevel outer = Bevel::Raised, Bevel inner = Bevel::None);

    void setBackground(const QColor& colour);
    // The colour of texts on the panel, in every state, and for children that inherit it.
    void setTextColour(const QColor& colour);
    QColor textColour() const;

    // Width of the bevels, so children can be placed inside them.
    int bevelWidth() const;
    static int bevelWidth(Bevel outer, Bevel inner);

  protected:
    void paintEvent(QPaintEvent* event) override;

    // Draws the bevels of a panel filling `rect`; it paints into `p` only, so any thread may.
    static void paintBevels(QPainter& p, QRect rect, Bevel outer, Bevel inner);
    Bevel outerBevel() const { return outer_; }
    Bevel innerBevel() const { return inner_; }

  private:
    Bevel outer_;
    Bevel inner_;
};

// Gives a widget its own text colour in every state, so it no longer follows its panel.
void setOwnTextColour(QWidget* widget, const QColor& colour);
