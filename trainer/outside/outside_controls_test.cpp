// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dice.h"
#include "gauge.h"
#include "vbx_testing.h"

#include <QTest>
#include <QWidget>

using vbx::testing::errorOf;

// Checks the die and gauge wrappers on loaded controls: their starting values, the values they
// take or refuse, and how they show and move. Each test makes a parent widget first and the
// control after it, so the control is destroyed while its parent still stands. Refusals are caught
// by errorOf, which gives the error's text to compare.
class OutsideControlsTest : public QObject {
    Q_OBJECT

  private slots:
    void dieStartsHiddenInTheDesignColours() {
        QWidget table;
        TMhDice die(&table);
        QCOMPARE(die.widget()->parentWidget(), &table);
        QVERIFY(!die.Visible());
        QCOMPARE(die.property(TMhDice::BackColorIndex).toColor(), QColor(192, 220, 192));
        QCOMPARE(die.property(TMhDice::FillColorIndex).toColor(), QColor(192, 220, 192));
        QCOMPARE(die.property(TMhDice::TopSideColorIndex).toColor(), QColor(Qt::white));
        QCOMPARE(die.property(TMhDice::RightSideColorIndex).toColor(), QColor(Qt::white));
        QCOMPARE(die.property(TMhDice::LeftSideColorIndex).toColor(), QColor(192, 192, 192));
        QCOMPARE(die.property(TMhDice::AutoSizeIndex), vbx::Value::fromBool(true));
    }

    void dieReadsBackEachFaceSet() {
        QWidget table;
        TMhDice die(&table);
        for (int face = 1; face <= 6; ++face) {
            die.setValue(face);
            QCOMPARE(die.Value(), face);
            // The accessible name follows the face, so a screen reader can tell what was thrown.
            QCOMPARE(die.widget()->accessibleName(), QString("Die showing %1").arg(face));
        }
    }

    void faceOutsideOneToSixIsRefused_data() {
        QTest::addColumn<int>("face");
        QTest::newRow("0") << 0;
        QTest::newRow("7") << 7;
        QTest::newRow("-1") << -1;
        // 65537 is 65536 + 1, so cut to 16 bits it would be 1, a valid face. It has to be refused
        // before it is narrowed.
        QTest::newRow("beyond 16 bits") << 65537;
    }
    void faceOutsideOneToSixIsRefused() {
        QFETCH(int, face);
        QWidget table;
        TMhDice die(&table);
        // A known face to start from; the last check shows that a refused value leaves it in
        // place.
        die.setValue(3);
        QCOMPARE(errorOf([&] { die.setValue(face); }),
                 QString("Error setting property at index #16"));
        QCOMPARE(die.Value(), 3);
    }

    // Reading and writing an unknown index fail with different messages, each naming the index
    // asked for.
    void unknownPropertyIsRefused() {
        QWidget table;
        TMhDice die(&table);
        TBiGauge gauge(&table);
        QCOMPARE(errorOf([&] { die.property(99); }),
                 QString("Error getting property at index #99"));
        QCOMPARE(errorOf([&] { gauge.setProperty(5, vbx::Value::fromInt16(1)); }),
                 QString("Error setting property at index #5"));
    }

    void enabledIsAPlainFlag() {
        QWidget table;
        TMhDice die(&table);
        die.setVisible(true);
        die.setEnabled(false);
        QVERIFY(!die.Enabled());
        QVERIFY(die.Visible());
        // Qt's own enabled state stays true, so the flag does not reach the widget.
        QVERIFY(die.widget()->isEnabled());
        die.setEnabled(true);
        QVERIFY(die.Enabled());
    }

    void visibilityIsTheDiesOwnBeforeTheWindowShows() {
        QWidget table;
        TMhDice die(&table);
        die.setVisible(true);
        // The parent is not shown yet, so QWidget::isVisible would still be false here; Visible
        // tells the die's own state.
        QVERIFY(die.Visible());
        table.show();
        QVERIFY(die.widget()->isVisible());
        die.setVisible(false);
        QVERIFY(!die.Visible());
        QVERIFY(!die.widget()->isVisible());
    }

    void leftMovesTheDieAlongItsRow() {
        QWidget table;
        TMhDice die(&table);
        die.setGeometry(54, 42, 64, 64);
        die.setLeft(100);
        QCOMPARE(die.Left(), 100);
        // Only the left edge moves, from 54 to 100; top and size stay as they were set.
        QCOMPARE(die.widget()->geometry(), QRect(100, 42, 64, 64));
    }

    void gaugeStartsAtTheDesignValues() {
        QWidget panel;
        TBiGauge gauge(&panel);
        const std::pair<int, int> design[] = {
            {TBiGauge::MinIndex, 0},       {TBiGauge::MaxIndex, 100},
            {TBiGauge::ValueIndex, 20},    {TBiGauge::MarginIndex, 2},
            {TBiGauge::BevelSizeIndex, 3}, {TBiGauge::OrientationIndex, 1},
            {TBiGauge::BevelStyleIndex, 0}};
        // Whole values are compared, so the 16-bit integer type has to match as well as the
        // number. The bar colour is of another type and is checked apart.
        for (auto [index, value] : design)
            QCOMPARE(gauge.property(index),
                     vbx::Value::fromInt16(static_cast<std::int16_t>(value)));
        QCOMPARE(gauge.property(TBiGauge::BarColorIndex).toColor(), QColor(Qt::blue));
    }

    void gaugeTakesZeroToHundred() {
        QWidget panel;
        TBiGauge gauge(&panel);
        gauge.setGeometry(52, 5, 29, 72);
        // Both ends of the range are accepted, and 101 is the first value beyond it.
        for (int v : {0, 50, 100}) {
            gauge.setValue(v);
            QCOMPARE(gauge.Value(), v);
        }
        QCOMPARE(errorOf([&] { gauge.setValue(101); }),
                 QString("Error setting property at index #14"));
        // Still the 100 from the loop's last pass: the refused 101 changed nothing.
        QCOMPARE(gauge.Value(), 100);
        QCOMPARE(gauge.widget()->geometry(), QRect(52, 5, 29, 72));
    }
};

QTEST_MAIN(OutsideControlsTest)
#include "outside_controls_test.moc"
