// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bigauge.h"

#include "vbx_control.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace vbx::control;

namespace {

// Wide enough for any sensible gauge; keeps the arithmetic far from overflow.
constexpr int largestFrame = 1000;

// A screen reader hears the gauge as a progress bar with its value.
class AccessibleGauge : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit AccessibleGauge(BiGauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    // The result travels as a void pointer, so it must be cast to the exact base first. With two
    // base classes the value interface sits at another address than the object itself, and
    // returning plain "this" would be misread by the caller.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The value is spoken as a share of the range, not as the raw number: 50 in a range of 0 to
    // 200 is read as "25 %".
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return gauge()->percentText();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return gauge()->value(); }
    void setCurrentValue(const QVariant&) override {}  // shown, not edited
    QVariant maximumValue() const override { return gauge()->maximum(); }
    QVariant minimumValue() const override { return gauge()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

  private:
    // The cast holds because the constructor accepts nothing but a BiGauge.
    BiGauge* gauge() const { return static_cast<BiGauge*>(widget()); }
};

// Qt offers objects of every kind to an installed factory. Returning null for anything but a gauge
// leaves that object to the other factories.
QAccessibleInterface* accessibleGauge(const QString&, QObject* object) {
    if (auto* gauge = dynamic_cast<BiGauge*>(object))
        return new AccessibleGauge(gauge);
    return nullptr;
}

}  // namespace

BiGauge::BiGauge(QWidget* parent) : QWidget(parent) {
    // A static local is initialised once, so the first gauge installs the factory and later ones
    // do not install it again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleGauge);
        return true;
    }();
    (void)factoryInstalled;
    // Qt then skips clearing the background, so paintEvent has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(29, 72);
    valueChanged();
}

// Each case checks its value before storing it and returns false on refusal, leaving the gauge as
// it was. An accepted value leaves the switch and reaches the shared update at the end.
bool BiGauge::writeProperty(int index, VbxValue v) {
    switch (index) {
        case Min:
        case Max: {
            const auto bound = int16In(v, INT16_MIN, INT16_MAX);
            if (!bound)
                return false;
            // Builds the range as it would be after the write and refuses it if empty or reversed.
            // This keeps max_ - min_ above zero, which bar() and percentText() divide by. The
            // order of writes matters: to go from 0..100 to 200..300, Max must come first, since
            // Min 200 would be refused against Max 100.
            const int low = index == Min ? *bound : min_;
            const int high = index == Max ? *bound : max_;
            if (low >= high)
                return false;
            min_ = low;
            max_ = high;
            // Narrowing the range pulls the value along: 80 in 0..100 becomes 50 when Max is set
            // to 50.
            value_ = std::clamp(value_, min_, max_);
            break;
        }
        case Value: {
            // A value outside the current range is refused, not clamped, so the bounds have to be
            // written before a value that needs them.
            const auto number = int16In(v, min_, max_);
            if (!number)
                return false;
            value_ = *number;
            break;
        }
        case Margin:
        case BevelSize: {
            const auto size = int16In(v, 0, largestFrame);
            if (!size)
                return false;
            (index == Margin ? margin_ : bevelSize_) = *size;
            break;
        }
        case Orientation: {
            // Checked before the cast, so that no number but 0 or 1 becomes a Direction.
            const auto choice = int16In(v, 0, 1);
            if (!choice)
                return false;
            direction_ = static_cast<Direction>(*choice);
            break;
        }
        case BevelStyle: {
            const auto choice = int16In(v, 0, 2);
            if (!choice)
                return false;
            bevel_ = static_cast<Bevel>(*choice);
            break;
        }
        case BarColor: {
            const auto colour = colorOf(v);
            if (!colour)
                return false;
            barColor_ = *colour;
            break;
        }
        default:
            return false;
    }
    valueChanged();
    return true;
}

// The two enums are returned as the same numbers that writeProperty takes. An unknown index leaves
// *v untouched.
bool BiGauge::readProperty(int index, VbxValue* v) const {
    switch (index) {
        case Min:
            *v = int16Value(min_);
            return true;
        case Max:
            *v = int16Value(max_);
            return true;
        case Value:
            *v = int16Value(value_);
            return true;
        case Margin:
            *v = int16Value(margin_);
            return true;
        case BevelSize:
            *v = int16Value(bevelSize_);
            return true;
        case Orientation:
            *v = int16Value(static_cast<int>(direction_));
            return true;
        case BevelStyle:
            *v = int16Value(static_cast<int>(bevel_));
            return true;
        case BarColor:
            *v = colorValue(barColor_);
            return true;
        default:
            return false;
    }
}

// The bevel takes up room only when its style is not None. With a bevel of 2 and a margin of 3, a
// gauge 29 wide keeps 29 - 10 = 19 for the trough. Insets that leave no room give an empty
// rectangle instead of one with negative size.
QRect BiGauge::trough() const {
    const int bevel = bevel_ == Bevel::None ? 0 : bevelSize_;
    const int inset = bevel + margin_;
    const QRect inner = rect().adjusted(inset, inset, -inset, -inset);
    return inner.isValid() ? inner : QRect();
}

// The value stays within its bounds, so share runs from 0 to 1 and the bar never leaves the
// trough.
QRect BiGauge::bar() const {
    const QRect area = trough();
    const double share = double(value_ - min_) / double(max_ - min_);
    if (direction_ == Direction::Vertical) {
        // A vertical bar grows upwards from the lower edge. QRect::bottom() is the last row
        // inside, hence the + 1: a trough with top 5 and height 62 has bottom 66, and at half
        // value 31 rows are filled, from 67 - 31 = 36 to 66.
        const int filled = int(std::lround(share * area.height()));
        return QRect(area.left(), area.bottom() + 1 - filled, area.width(), filled);
    }
    const int filled = int(std::lround(share * area.width()));
    return QRect(area.left(), area.top(), filled, area.height());
}

// Rounded to whole percent: 1 in a range of 0 to 3 gives "33 %", 2 gives "67 %".
QString BiGauge::percentText() const {
    const double share = double(value_ - min_) * 100.0 / double(max_ - min_);
    return QStringLiteral("%1 %").arg(std::lround(share));
}

void BiGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Button));

    if (bevel_ != Bevel::None && bevelSize_ > 0) {
        // Lit from the top left: a lowered bevel is dark there, a raised one light.
        const QColor light = colours.color(QPalette::Light);
        const QColor dark = colours.color(QPalette::Dark);
        const QColor topLeft = bevel_ == Bevel::Lowered ? dark : light;
        const QColor bottomRight = bevel_ == Bevel::Lowered ? light : dark;
        // Limited to half the width and height so that opposite edges cannot cross: a bevel of 40
        // on a gauge of 29 by 72 is drawn 14 wide.
        const int b = std::min({bevelSize_, width() / 2, height() / 2});
        const int w = width(), h = height();
        painter.setPen(Qt::NoPen);
        painter.setBrush(topLeft);
        // Each polygon is an L covering two edges. They meet along diagonals at the top right and
        // bottom left corners, which gives the mitred look.
        painter.drawPolygon(QPolygon({{0, 0}, {w, 0}, {w - b, b}, {b, b}, {b, h - b}, {0, h}}));
        painter.setBrush(bottomRight);
        painter.drawPolygon(
            QPolygon({{w, h}, {0, h}, {b, h - b}, {w - b, h - b}, {w - b, b}, {w, 0}}));
    }
    painter.fillRect(bar(), barColor_);
}

// Runs after every accepted write, whichever property it was. The event is built only while
// assistive technology is active, and the description is kept up to date either way.
void BiGauge::valueChanged() {
    setAccessibleDescription(percentText());
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, value_);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

// The tables are static so that the returned pointer remains valid for the caller.
extern "C" __attribute__((visibility("default"))) const VbxModule* VbxGetModule() {
    static const VbxClass classes[] = {classOf<BiGauge>("BIGAUGE")};
    static const VbxModule module{VBX_ABI_VERSION, 1, classes};
    return &module;
}
