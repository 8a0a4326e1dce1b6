// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractSpinBox>
#include <QLineEdit>

// A spin box whose value and rules live elsewhere: it shows the text it is given and
// reports arrow steps, a lost focus and (when typing is allowed) edits. A screen reader
// hears a step as the new value only: a box the learner cannot type into keeps its caret at
// the start (a moving caret is read out as a line before the value), and its Tab highlight
// is no selection to a listener.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // What a screen reader reads and sets; a value it sets is reached by arrow steps.
    Q_PROPERTY(int value READ value WRITE stepToValue)
    Q_PROPERTY(int minimum READ minimum)
    Q_PROPERTY(int maximum READ maximum)
    Q_PROPERTY(int stepSize READ stepSize)
  public:
    explicit TSpinEdit(QWidget* parent, bool typingAllowed);

    void setShownText(const QString& text);
    QString shownText() const;
    // The edit that shows the text, whose description a screen reader reads for the box.
    QLineEdit* textLine() const { return lineEdit(); }

    // The range the owner's rules hold the value in.
    void setRange(int minimum, int maximum);
    // The shown number; a text that is no number counts as the lowest value.
    int value() const;
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int stepSize() const { return 1; }
    // The up arrow lowers the number (the item number counts down the table that way).
    void setUpArrowLowers(bool lowers) { upArrowLowers_ = lowers; }
    // Presses the arrow towards `target` until the value reaches or passes it, or stops.
    void stepToValue(int target);

    // Which arrows are usable, as the owner's rules say.
    void setArrowsEnabled(bool up, bool down);

    void stepBy(int steps) override;

  signals:
    // +1 for the up arrow (or cursor up), -1 for the down arrow.
    void stepped(int direction);
    void focusLeft();
    void textEdited(const QString& text);

  protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    bool upEnabled_ = true;
    bool downEnabled_ = true;
    bool upArrowLowers_ = false;
    int minimum_ = 0;
    int maximum_ = 0;
};
