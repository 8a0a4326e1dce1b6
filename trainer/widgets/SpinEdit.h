#pragma once

#include <QAbstractSpinBox>

// A spin box whose value and rules live elsewhere: it shows the text it is given and
// reports arrow steps, a lost focus and (when typing is allowed) edits.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
  public:
    explicit TSpinEdit(QWidget* parent, bool typingAllowed);

    void setShownText(const QString& text);
    QString shownText() const;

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
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    bool upEnabled_ = true;
    bool downEnabled_ = true;
};
