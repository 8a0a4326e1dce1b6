// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mhdice.h"
#include "i18n.h"

#include "vbx_control.h"
#include "vbx_testing.h"

#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

using namespace vbx::control;

namespace {

// The label carries face and scale, so face 3 at double scale is "die-3-x2" and the renderings of
// one data-driven test stay apart.
QImage render(MhDice& die, qreal scale) {
    return vbx::testing::renderControl(
        die, scale, QStringLiteral("die-%1-x%2").arg(die.look().value).arg(scale));
}

// The colour at a point given in the control's own (device-independent) pixels.
QColor at(const QImage& image, QPointF point) {
    // The image has devicePixelRatio times as many pixels each way: at ratio 2 the point (32, 10)
    // is read at pixel (64, 20). Fractions are cut off, not rounded.
    const QPointF device = point * image.devicePixelRatio();
    return image.pixelColor(int(device.x()), int(device.y()));
}

// Each channel is compared by itself, and a tolerance of 0 asks for the exact colour. The default
// of 40 leaves room for shading and soft edges but cannot confuse a pip with a white face, whose
// red channels are 28 and 255.
bool near(const QColor& a, const QColor& b, int tolerance = 40) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Every place a pip can be on a face.
const QList<QPointF> pipPlaces{{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.5}, {0.5, 0.5},
                               {0.75, 0.5},  {0.25, 0.75}, {0.75, 0.75}};

}  // namespace

// Each test builds its own die, so no property carries over from one to the next. A slot ending in
// _data supplies the rows for the test of the same name.
class MhDiceTest : public QObject {
    Q_OBJECT

  private slots:
    void topShowsThePipsOfItsValue_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<qreal>("scale");
        for (int value = 1; value <= 6; ++value) {
            for (qreal scale : {1.0, 2.0})
                QTest::addRow("%d at x%g", value, scale) << value << scale;
        }
    }
    // Places without a pip are checked as well as those with one, so a surplus pip fails too: for
    // face 1 the centre must be dark and the other six places white.
    void topShowsThePipsOfItsValue() {
        QFETCH(int, value);
        QFETCH(qreal, scale);
        MhDice die(nullptr);
        die.resize(64, 64);
        QVERIFY(die.writeProperty(MhDice::Value, int16Value(value)));
        const QImage image = render(die, scale);
        // The geometry is in the control's own pixels and is the same at both scales; at() does
        // the scaling.
        const QTransform top = mhrun::dieGeometry(die.dieBounds()).topFace();
        const QList<QPointF> pips = mhrun::pipPositions(value);
        for (const QPointF& place : pipPlaces) {
            const QColor seen = at(image, top.map(place));
            const QColor expected = pips.contains(place) ? mhrun::pipColour() : QColor(Qt::white);
            QVERIFY2(
                near(seen, expected),
                qPrintable(
                    QStringLiteral("at %1,%2: %3").arg(place.x()).arg(place.y()).arg(seen.name())));
        }
    }

    // Every side gets a colour of its own, so two properties swapped in writeProperty or in the
    // painter would show up here.
    void facesAndBackgroundTakeTheirColours() {
        MhDice die(nullptr);
        die.resize(64, 64);
        QVERIFY(die.writeProperty(MhDice::Value, int16Value(1)));
        QVERIFY(die.writeProperty(MhDice::BackColor, colorValue(QColor(200, 0, 200))));
        QVERIFY(die.writeProperty(MhDice::TopSideColor, colorValue(QColor(250, 40, 40))));
        QVERIFY(die.writeProperty(MhDice::LeftSideColor, colorValue(QColor(40, 220, 40))));
        QVERIFY(die.writeProperty(MhDice::RightSideColor, colorValue(QColor(40, 40, 230))));
        const QImage image = render(die, 1);
        const mhrun::DieGeometry g = mhrun::dieGeometry(die.dieBounds());
        // Off the pips: a face's top edge, between its pip rows.
        const QPointF clear(0.5, 0.1);
        // Nothing of the die reaches this corner, so the background must match exactly. The faces
        // below get some tolerance because paintDie shades them: the top is slightly lightened,
        // and the right side darkened by factors from 106 to 122.
        QVERIFY(near(at(image, {1, 1}), QColor(200, 0, 200), 0));
        QVERIFY(near(at(image, g.topFace().map(clear)), QColor(250, 40, 40), 20));
        QVERIFY(near(at(image, g.leftFace().map(clear)), QColor(40, 220, 40), 30));
        QVERIFY(near(at(image, g.rightFace().map(clear)), QColor(40, 40, 230), 30));
    }

    // Checks the table of side faces against the rule that opposite faces add up to 7. With 1 on
    // top, neither side may be 1 or 6.
    void sidesShowFacesNextToTheTop() {
        for (int top = 1; top <= 6; ++top) {
            const int left = mhrun::leftSideFace(top), right = mhrun::rightSideFace(top);
            for (int side : {left, right}) {
                QVERIFY(side >= 1 && side <= 6);
                QVERIFY(side != top && side != 7 - top);
            }
            // The two sides share an edge, so they can be neither equal nor opposite: with 2 on
            // the left, the right may not be 2 or 5.
            QVERIFY(left != right && left != 7 - right);
        }
    }

    void withoutAutoSizeTheDieKeepsItsOwnSize() {
        MhDice die(nullptr);
        die.resize(64, 64);
        QVERIFY(die.writeProperty(MhDice::AutoSize, boolValue(false)));
        // The picture has to be taken before AutoSize is switched back on, because the die is
        // drawn by the setting in force at the time.
        const QImage small = render(die, 1);
        QCOMPARE(die.dieBounds().size(), QSizeF(MhDice::NaturalSize, MhDice::NaturalSize));
        // The back corner of a full-size die lies outside the small one.
        QVERIFY(die.writeProperty(MhDice::AutoSize, boolValue(true)));
        // Four pixels below the corner lies well inside the full-size die. In a 64 by 64 control
        // that is about (32, 5.9), while the small die only begins near y = 17.
        const QPointF backOfFullSize = mhrun::dieGeometry(die.dieBounds()).back + QPointF(0, 4);
        QVERIFY(near(at(small, backOfFullSize), die.look().back, 0));
        QVERIFY(!near(at(render(die, 1), backOfFullSize), die.look().back, 0));
    }

    // Type and data are separate columns so that a row can pair them wrongly, such as a face
    // number sent as a colour.
    void refusedValuesChangeNothing_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("data");
        QTest::newRow("face 0") << int(MhDice::Value) << int(VBX_INT16) << 0;
        QTest::newRow("face 7") << int(MhDice::Value) << int(VBX_INT16) << 7;
        QTest::newRow("face as colour") << int(MhDice::Value) << int(VBX_COLOR) << 3;
        QTest::newRow("colour as number") << int(MhDice::TopSideColor) << int(VBX_INT16) << 0;
        // One more than 0xFFFFFF, the largest value that three 8-bit channels can hold.
        QTest::newRow("colour beyond RGB") << int(MhDice::BackColor) << int(VBX_COLOR) << 0x1000000;
        QTest::newRow("flag of 2") << int(MhDice::AutoSize) << int(VBX_BOOL) << 2;
        QTest::newRow("unknown index") << 17 << int(VBX_INT16) << 1;
        QTest::newRow("unknown type") << int(MhDice::Value) << 9 << 1;
    }
    // The die starts at 4 rather than the default 1, so a refused write that reset the face would
    // be noticed as well.
    void refusedValuesChangeNothing() {
        QFETCH(int, index);
        QFETCH(int, type);
        QFETCH(int, data);
        MhDice die(nullptr);
        QVERIFY(die.writeProperty(MhDice::Value, int16Value(4)));
        const mhrun::DieLook before = die.look();
        QVERIFY(!die.writeProperty(index, VbxValue{type, data}));
        QCOMPARE(die.look().value, before.value);
        QCOMPARE(die.look().top, before.top);
        QCOMPARE(die.look().back, before.back);
        QVERIFY(die.autoSize());
        VbxValue read{};
        QVERIFY(!die.readProperty(17, &read));
    }

    // The name must follow accepted values and ignore refused ones: after the 9 is turned down it
    // still says 5.
    void screenReaderHearsTheFace() {
        MhDice die(nullptr);
        QVERIFY(die.writeProperty(MhDice::Value, int16Value(5)));
        QCOMPARE(die.accessibleName(), QString("Die showing 5"));
        QVERIFY(!die.writeProperty(MhDice::Value, int16Value(9)));
        QCOMPARE(die.accessibleName(), QString("Die showing 5"));
        QVERIFY(die.writeProperty(MhDice::Value, int16Value(2)));
        QCOMPARE(die.accessibleName(), QString("Die showing 2"));
        QVERIFY(i18n::installTranslations(*QCoreApplication::instance(), "de"));
        // A failing QVERIFY or QCOMPARE returns from the test at once. The guard removes the
        // translators on that path too; otherwise later tests would run with German texts.
        const auto english = qScopeGuard(
            [] { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>()); });
        // Installing the translation does not alter the name already set; this write makes the die
        // look its text up again.
        QVERIFY(die.writeProperty(MhDice::Value, int16Value(6)));
        QCOMPARE(die.accessibleName(), QString("Würfel zeigt 6"));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(MhDiceTest)
#include "mhdice_test.moc"
