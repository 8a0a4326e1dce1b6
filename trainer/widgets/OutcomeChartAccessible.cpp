// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutcomeChartAccessible.h"

#include "OutcomeChart.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace {

// One bar: no object of its own, so its chart keeps it and names it afresh when asked.
class AccessibleBar final : public QAccessibleInterface {
  public:
    AccessibleBar(TOutcomeChart* chart, int bar) : chart_(chart), bar_(bar) {}

    // A screen reader may hold a bar after the chart is gone or redrawn with fewer bars. The other
    // methods check this before they ask the chart for a bar, as barPlace() throws on an index
    // past the end.
    bool isValid() const override { return chart_ != nullptr && bar_ < chart_->barCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return chart_ != nullptr ? chart_->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(chart_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? chart_->barText(bar_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect place = chart_->barPlace(bar_);
        // Bar places are in the widget's coordinates, while accessibility wants the screen's; only
        // the corner moves, the size stays.
        return QRect(chart_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !isValid() || !chart_->isVisible();
        return s;
    }

  private:
    QPointer<TOutcomeChart> chart_;
    int bar_;
};

// Makes a bar's interface when it is first asked for and keeps its id, so that repeated questions
// get the same object. The bars are read from the chart's last paint.
class AccessibleChart final : public QAccessibleWidget {
  public:
    explicit AccessibleChart(TOutcomeChart* chart)
        : QAccessibleWidget(chart, QAccessible::Chart), chart_(chart) {}
    // The bars have no QObject whose end would remove them from Qt's registry, so they are deleted
    // here.
    ~AccessibleChart() override { forget(); }

    int childCount() const override { return chart_->barCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        // The bars' places change with every new width; their interfaces are made as asked.
        if (bars_.size() != static_cast<std::size_t>(childCount())) {
            forget();
            bars_.resize(static_cast<std::size_t>(childCount()), 0);
        }
        QAccessible::Id& id = bars_[static_cast<std::size_t>(index)];
        // An id of 0 marks a bar not asked for yet. Registering hands the new object to Qt, which
        // keeps it until forget() deletes it by id.
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(new AccessibleBar(chart_, index));
        }
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Finds only bars that child() has already made; others have no interface to compare.
        for (std::size_t i = 0; i < bars_.size(); ++i) {
            if (bars_[i] != 0 && QAccessible::accessibleInterface(bars_[i]) == child) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = chart_->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i) {
            // Places are rounded outward to whole pixels, so neighbours may share a column; the
            // left one wins there.
            if (chart_->barPlace(i).contains(at)) {
                return child(i);
            }
        }
        return nullptr;
    }

  private:
    // Const because child() is, which is also why bars_ is mutable. Deleting an id destroys its
    // interface, so pointers handed out earlier end here.
    void forget() const {
        for (QAccessible::Id id : bars_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
        bars_.clear();
    }

    TOutcomeChart* chart_;
    mutable std::vector<QAccessible::Id> bars_;
};

}  // namespace

QAccessibleInterface* accessibleOutcomeChart(const QString& key, QObject* object) {
    auto* chart = qobject_cast<TOutcomeChart*>(object);
    // Qt may ask with the names of base classes too; only the chart's own name is answered, and
    // null lets Qt try further.
    if (chart == nullptr || key != QLatin1String(TOutcomeChart::staticMetaObject.className())) {
        return nullptr;
    }
    return new AccessibleChart(chart);
}
