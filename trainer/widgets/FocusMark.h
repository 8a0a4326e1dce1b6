// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QSet>
#include <QWidget>

// The dotted focus rectangle around whichever of `marked` has the keyboard focus, for Tab
// stops that draw none of their own (a line of text, a picture). It lies over the window's
// children, draws nothing else and takes no input, so nothing else of the look changes.
class TFocusMark final : public QWidget {
    Q_OBJECT
  public:
    TFocusMark(QWidget* window, std::initializer_list<QWidget*> marked);

    // The control the mark now surrounds, if any.
    QWidget* around() const { return around_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void follow(QWidget* focused);
    void place();

    QSet<const QWidget*> marked_;
    QPointer<QWidget> around_;
};
