#pragma once

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace engine {
class OutcomeTally;
struct OutcomeSummary;
}  // namespace engine

// The picture of the Outcomes window: a bar per outcome value with its count over the
// exercise's whole range, Best as a solid line with a triangle, the region up to Safe
// hatched behind a dashed edge, and the exact chances as a black curve of the counts they
// lead one to expect. In exercise 0 the faces of one die, or of two side by side.
// Best and Safe differ in shape and label, not only in colour.
class TOutcomeChart : public QWidget {
    Q_OBJECT
  public:
    explicit TOutcomeChart(QWidget* parent = nullptr);
    ~TOutcomeChart() override;

    // What to draw; both stay owned by the caller and are read at every paint.
    void setPicture(const engine::OutcomeTally* tally, const engine::OutcomeSummary* summary);
    // The run changed: only the plot is repainted while its backdrop (labels, scale, the
    // region up to Safe) stays as it was.
    void changed();

    // What the cached backdrop was drawn for.
    struct BackdropKey;
    // What the counted part (rules and bars over the backdrop) was drawn with.
    struct Counted;

    QSize sizeHint() const override { return {480, 320}; }
    QSize minimumSizeHint() const override { return {260, 180}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const engine::OutcomeTally* tally_ = nullptr;
    const engine::OutcomeSummary* summary_ = nullptr;
    QPixmap backdrop_;
    std::unique_ptr<BackdropKey> backdropKey_;
    QPixmap countedPicture_;
    std::unique_ptr<Counted> counted_;
    // What the last change asked to show, so that the next repaints only what grew.
    std::unique_ptr<Counted> requested_;
};
