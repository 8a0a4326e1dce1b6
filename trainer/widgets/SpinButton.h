#pragma once

#include <QWidget>

class QToolButton;

// Two stacked arrow buttons with no value of their own. Holding an arrow repeats after
// 400 ms and then every 100 ms; cursor up and down act while it has the focus.
class TSpinButton : public QWidget {
    Q_OBJECT
  public:
    explicit TSpinButton(QWidget* parent);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  signals:
    void upClick();
    void downClick();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
};
