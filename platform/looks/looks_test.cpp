// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "looks.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <set>

// Checks the fonts, glyph icons and text colours of looks by what they put on screen. Faces are
// drawn and compared pixel by pixel with what Qt draws for the designed names; glyphs are rendered
// through their icons and judged by the colours of their pixels. Text colours are read back from
// the palettes of a panel and its label. The data functions supply the rows, and each test then
// repeats its row for both weights or for two sizes.
Q_DECLARE_METATYPE(looks::Face)
Q_DECLARE_METATYPE(looks::Glyph)

namespace {

QImage drawn(const QFont& font) {
    QImage image(140, 28, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Enter PIN ?"));
    return image;
}

// The colours of a picture's opaque pixels.
std::set<QRgb> opaqueColours(const QImage& image) {
    // Pixels on an antialiased edge are partly transparent here and would add in-between shades,
    // so just those with alpha 255 count. A set is enough, since the tests ask which colours occur
    // and not how often.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255) {
                colours.insert(c.rgb());
            }
        }
    }
    return colours;
}

}  // namespace

class LooksTest : public QObject {
    Q_OBJECT

  private slots:
    // Each face is one installed family, and draws exactly as Qt's own search for the
    // designed name (and the stand-ins named behind it) would have drawn it.
    void faceDrawsAsQtsStandIn_data() {
        QTest::addColumn<looks::Face>("face");
        QTest::addColumn<QStringList>("designed");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("MS Sans Serif")
            << looks::Face::MsSansSerif << QStringList{"MS Sans Serif", "Liberation Sans"} << 11;
        QTest::newRow("Arial") << looks::Face::Arial << QStringList{"Arial"} << 12;
        QTest::newRow("System") << looks::Face::System << QStringList{"Liberation Sans"} << 13;
        QTest::newRow("help picture")
            << looks::Face::HelpPicture << QStringList{"Liberation Sans"} << 12;
    }
    void faceDrawsAsQtsStandIn() {
        QFETCH(looks::Face, face);
        QFETCH(QStringList, designed);
        QFETCH(int, pixelSize);
        for (const bool bold : {false, true}) {
            const QFont font = looks::font(face, pixelSize, bold);
            QFont asked(designed.first());
            asked.setFamilies(designed);
            asked.setStyleHint(QFont::SansSerif);
            asked.setPixelSize(pixelSize);
            asked.setBold(bold);
            QCOMPARE(font.families().size(), 1);
            QCOMPARE(QFontInfo(font).family(), QFontInfo(asked).family());
            QCOMPARE(QFontInfo(font).styleName(), QFontInfo(asked).styleName());
            // Equal names could still hide a different size or weight, so the pixels decide.
            QCOMPARE(drawn(font), drawn(asked));
        }
    }

    // A glyph draws in its own colours, all grey when disabled, and no two glyphs alike.
    void glyphsHaveTheirColours_data() {
        QTest::addColumn<looks::Glyph>("glyph");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("OK") << looks::Glyph::Ok << QColor(0, 128, 0);
        QTest::newRow("Cancel") << looks::Glyph::Cancel << QColor(192, 0, 0);
        QTest::newRow("Abort") << looks::Glyph::Abort << QColor(192, 0, 0);
        QTest::newRow("Help") << looks::Glyph::Help << QColor(0, 0, 160);
    }
    void glyphsHaveTheirColours() {
        QFETCH(looks::Glyph, glyph);
        QFETCH(QColor, colour);
        // Glyphs are designed on a 16 x 16 grid: 16 draws them at scale 1 and 32 at scale 2, where
        // the tick's 2.6 wide pen covers 5.2 pixels.
        for (const int side : {16, 32}) {
            const QSize size(side, side);
            const QImage shown = looks::glyphIcon(glyph).pixmap(size).toImage();
            QVERIFY(opaqueColours(shown).count(colour.rgb()) == 1);
            const QImage greyed = looks::glyphIcon(glyph).pixmap(size, QIcon::Disabled).toImage();
            // The question mark stays white when disabled and passes too, as 255, 255, 255 has
            // equal parts.
            for (const QRgb c : opaqueColours(greyed)) {
                QVERIFY2(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c),
                         qPrintable(QColor(c).name()));
            }
            for (const auto other : {looks::Glyph::Ok, looks::Glyph::Cancel, looks::Glyph::Abort,
                                     looks::Glyph::Help}) {
                if (other != glyph) {
                    // Cancel and Abort share one red, so the colour check above cannot tell them
                    // apart; the whole pictures must differ.
                    QVERIFY(looks::glyphIcon(other).pixmap(size).toImage() != shown);
                }
            }
        }
    }

    // A colour set on a widget is its children's too, and Greyed greys it only when disabled.
    void textColourHoldsOrGreys() {
        QWidget panel;
        auto* label = new QLabel(QStringLiteral("Directory"), &panel);
        looks::setTextColour(&panel, Qt::yellow, looks::WhenDisabled::Greyed);
        // The label has no colour of its own yet, so this yellow reached it from the panel's
        // palette.
        QCOMPARE(looks::textColour(label), QColor(Qt::yellow));
        QCOMPARE(label->palette().color(QPalette::Disabled, QPalette::WindowText),
                 QColor(128, 128, 128));
        // Leaves out the last argument to test the default, Same: the disabled text must now be
        // white and not 128 grey. The label's own palette also has to win over the panel's.
        looks::setTextColour(label, Qt::white);
        QCOMPARE(label->palette().color(QPalette::Disabled, QPalette::WindowText),
                 QColor(Qt::white));
        QCOMPARE(label->palette().color(QPalette::Inactive, QPalette::ButtonText),
                 QColor(Qt::white));
    }
};

QTEST_MAIN(LooksTest)
#include "looks_test.moc"
