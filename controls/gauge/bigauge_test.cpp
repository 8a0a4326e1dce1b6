// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bigauge.h"

#include "vbx_control.h"
#include "vbx_testing.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QImage>
#include <QTest>

using namespace vbx::control;

namespace {

// The trainer's gauge: 29 x 72, bevel 3, margin 2, vertical, 0 to 100.
void designValues(BiGauge& gauge) {
    // The size and properties give a trough 72 - 2 * (3 + 2) = 62 long and 29 - 10 = 19 wide,
    // which the expected fill lengths in the tests rest on.
    gauge.resize(29, 72);
    // These three writes repeat the class's initial values, so the expected numbers hold even if
    // those change. Range, value and orientation are left as the gauge starts: 0 to 100, at 0,
    // vertical.
    QVERIFY(gauge.writeProperty(BiGauge::BevelSize, int16Value(3)));
    QVERIFY(gauge.writeProperty(BiGauge::Margin, int16Value(2)));
    QVERIFY(gauge.writeProperty(BiGauge::BarColor, colorValue(Qt::blue)));
}

// Label, value and scale together make up the name, such as "gauge-vertical-50-x2", so the rows of
// a table do not share one.
QImage render(BiGauge& gauge, qreal scale, const char* name) {
    return vbx::testing::renderControl(gauge, scale,
                                       QStringLiteral("gauge-%1-%2-x%3")
                                           .arg(QString::fromLatin1(name))
                                           .arg(gauge.value())
                                           .arg(scale));
}

// Device pixels of bar colour along the middle column, or row when horizontal.
int barPixels(const QImage& image, bool vertical) {
    // Counts exact blue anywhere on the line and says nothing about where it lies. A blended edge
    // pixel would not count. The caller checks the bar's starting end separately.
    int count = 0;
    const int length = vertical ? image.height() : image.width();
    for (int i = 0; i < length; ++i) {
        const QPoint p = vertical ? QPoint(image.width() / 2, i) : QPoint(i, image.height() / 2);
        count += image.pixelColor(p) == QColor(Qt::blue) ? 1 : 0;
    }
    return count;
}

}  // namespace

// Qt Test runs each private slot as a test and feeds a slot from the one of the same name ending
// in _data, once per row. Each test builds its own gauge, so their order does not matter.
class BiGaugeTest : public QObject {
    Q_OBJECT

  private slots:
    void barFillsItsShareInsideBevelAndMargin_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("value");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("filled");  // in control pixels; the trough is 62 long
        // The expected length stays in control pixels for both scales; the test multiplies it by
        // the scale before comparing.
        for (qreal scale : {1.0, 2.0}) {
            QTest::addRow("vertical 0 x%g", scale) << 1 << 0 << scale << 0;
            QTest::addRow("vertical 50 x%g", scale) << 1 << 50 << scale << 31;
            QTest::addRow("vertical 100 x%g", scale) << 1 << 100 << scale << 62;
            // A quarter of 62 is 15.5, shown as 16. At scale 2 the test wants 32 device pixels,
            // not 31, so the length has to be rounded in control pixels before scaling.
            QTest::addRow("horizontal 25 x%g", scale) << 0 << 25 << scale << 16;
        }
        // 94 % of 62 is 58.28, which rounds down to 58.
        QTest::newRow("vertical 94") << 1 << 94 << 1.0 << 58;
    }
    void barFillsItsShareInsideBevelAndMargin() {
        QFETCH(int, orientation);
        QFETCH(int, value);
        QFETCH(qreal, scale);
        QFETCH(int, filled);
        BiGauge gauge(nullptr);
        designValues(gauge);
        const bool vertical = orientation == 1;
        // Swapping the sides keeps the trough 62 long in the direction of the fill, so both
        // orientations share one calculation.
        if (!vertical)
            gauge.resize(72, 29);
        QVERIFY(gauge.writeProperty(BiGauge::Orientation, int16Value(orientation)));
        QVERIFY(gauge.writeProperty(BiGauge::Value, int16Value(value)));
        const QImage image = render(gauge, scale, vertical ? "vertical" : "horizontal");
        QCOMPARE(barPixels(image, vertical), int(filled * scale));
        // An empty bar has no first pixel to look at.
        if (filled == 0)
            return;
        // Vertical fills from the bottom of the trough, horizontal from its left.
        const int edge = int(5 * scale);
        // At scale 1 the vertical bar starts at row 72 - 5 - 1 = 66, the horizontal one at column
        // 5.
        const QPoint start = vertical ? QPoint(image.width() / 2, image.height() - edge - 1)
                                      : QPoint(edge, image.height() / 2);
        QCOMPARE(image.pixelColor(start), QColor(Qt::blue));
        // One pixel further out, row 67 or column 4 at scale 1, belongs to the margin and must not
        // be blue. With the count this catches a bar of the right length that is shifted outwards.
        const QPoint margin = vertical ? start + QPoint(0, 1) : start - QPoint(1, 0);
        QVERIFY(image.pixelColor(margin) != QColor(Qt::blue));
    }

    void bevelStyles() {
        BiGauge gauge(nullptr);
        designValues(gauge);
        const QColor dark = gauge.palette().color(QPalette::Dark);
        const QColor light = gauge.palette().color(QPalette::Light);
        // Pixel (1, 1) lies within the 3 pixel bevel at the top left corner, which is dark when
        // lowered and light when raised.
        QCOMPARE(render(gauge, 1, "lowered").pixelColor(1, 1).rgb(), dark.rgb());
        QVERIFY(gauge.writeProperty(BiGauge::BevelStyle, int16Value(1)));
        QCOMPARE(render(gauge, 1, "raised").pixelColor(1, 1).rgb(), light.rgb());
        // Without a bevel the trough reaches in to the margin only.
        QVERIFY(gauge.writeProperty(BiGauge::BevelStyle, int16Value(2)));
        // At the maximum the bar fills the whole trough, so bar() shows the trough's size: 29 - 2
        // * 2 = 25 by 72 - 2 * 2 = 68. The bevel size is still 3 but no longer counts.
        QVERIFY(gauge.writeProperty(BiGauge::Value, int16Value(100)));
        QCOMPARE(gauge.bar(), QRect(2, 2, 25, 68));
    }

    void refusedValuesChangeNothing_data() {
        QTest::addColumn<int>("index");
        // Type and data are separate columns so that a row can pair a number with a type the
        // property does not take.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("data");
        QTest::newRow("value above max") << int(BiGauge::Value) << int(VBX_INT16) << 101;
        QTest::newRow("value below min") << int(BiGauge::Value) << int(VBX_INT16) << -1;
        // Min equal to Max is refused too, as the range would be empty.
        QTest::newRow("min at max") << int(BiGauge::Min) << int(VBX_INT16) << 100;
        QTest::newRow("max below min") << int(BiGauge::Max) << int(VBX_INT16) << -5;
        QTest::newRow("negative margin") << int(BiGauge::Margin) << int(VBX_INT16) << -1;
        QTest::newRow("orientation 2") << int(BiGauge::Orientation) << int(VBX_INT16) << 2;
        QTest::newRow("bevel style 3") << int(BiGauge::BevelStyle) << int(VBX_INT16) << 3;
        QTest::newRow("bar colour as number") << int(BiGauge::BarColor) << int(VBX_INT16) << 1;
        // The number 1 would be a valid Value, so only the type can cause the refusal.
        QTest::newRow("value as flag") << int(BiGauge::Value) << int(VBX_BOOL) << 1;
        // One past BevelStyle, the highest property index.
        QTest::newRow("unknown index") << 20 << int(VBX_INT16) << 1;
    }
    void refusedValuesChangeNothing() {
        QFETCH(int, index);
        QFETCH(int, type);
        QFETCH(int, data);
        BiGauge gauge(nullptr);
        designValues(gauge);
        // A value above the minimum gives a bar with some length, so a wrongly stored margin or
        // orientation would show in its rectangle.
        QVERIFY(gauge.writeProperty(BiGauge::Value, int16Value(20)));
        const QRect bar = gauge.bar();
        QVERIFY(!gauge.writeProperty(index, VbxValue{type, data}));
        QCOMPARE(gauge.value(), 20);
        QCOMPARE(gauge.minimum(), 0);
        QCOMPARE(gauge.maximum(), 100);
        // The bar depends on margin, bevel and orientation, which the three getters above do not
        // show.
        QCOMPARE(gauge.bar(), bar);
    }

    void newRangeBringsValueIntoIt() {
        BiGauge gauge(nullptr);
        QVERIFY(gauge.writeProperty(BiGauge::Value, int16Value(20)));
        // 20 lies below the new minimum and is raised to 40. Further down, 90 lies above the new
        // maximum and is lowered to 60.
        QVERIFY(gauge.writeProperty(BiGauge::Min, int16Value(40)));
        QCOMPARE(gauge.value(), 40);
        QVERIFY(gauge.writeProperty(BiGauge::Value, int16Value(90)));
        QVERIFY(gauge.writeProperty(BiGauge::Max, int16Value(60)));
        QCOMPARE(gauge.value(), 60);
        // The share is taken within the range: (60 - 40) / (60 - 40) is all of it, although the
        // value is 60.
        QCOMPARE(gauge.percentText(), QString("100 %"));
    }

    void screenReaderHearsAProgressBarWithItsShare() {
        BiGauge gauge(nullptr);
        gauge.setAccessibleName("Speed");
        QVERIFY(gauge.writeProperty(BiGauge::Value, int16Value(50)));
        // Qt's accessibility cache owns the interface, so the test must not delete it.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&gauge);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::ProgressBar);
        QCOMPARE(face->text(QAccessible::Name), QString("Speed"));
        QCOMPARE(face->text(QAccessible::Value), QString("50 %"));
        QCOMPARE(gauge.accessibleDescription(), QString("50 %"));
        QVERIFY(face->valueInterface());
        // The value interface gives plain numbers, while the text above carries the share as a
        // percentage.
        QCOMPARE(face->valueInterface()->currentValue().toInt(), 50);
        QCOMPARE(face->valueInterface()->maximumValue().toInt(), 100);
    }
};

// Widgets need the application object this macro's main() creates. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(BiGaugeTest)
#include "bigauge_test.moc"
