/*
 * Checks that a picture drawn ahead on another thread equals the one an icon paints itself, and
 * that the disabled look is unaffected.
 */
#include "Glyphs.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <thread>

Q_DECLARE_METATYPE(Glyph)

class GlyphsTest : public QObject {
    Q_OBJECT

  private slots:
    // A picture drawn ahead on another thread is the one a button would have drawn itself.
    void drawnAheadIsTheSamePicture_data() {
        QTest::addColumn<Glyph>("glyph");
        QTest::addColumn<int>("side");
        QTest::newRow("Help 16") << Glyph::Help << 16;
        QTest::newRow("Help 32") << Glyph::Help << 32;
        QTest::newRow("OK 16") << Glyph::Ok << 16;
        QTest::newRow("Cancel 20") << Glyph::Cancel << 20;
    }
    void drawnAheadIsTheSamePicture() {
        QFETCH(Glyph, glyph);
        QFETCH(int, side);
        const QSize size(side, side);
        // The pictures to compare with are taken before anything is drawn ahead. The store keeps
        // its entries for the whole run, so each data row needs a glyph and size of its own.
        const QImage drawnHere = glyphIcon(glyph).pixmap(size).toImage();
        const QImage greyHere = glyphIcon(glyph).pixmap(size, QIcon::Disabled).toImage();

        std::thread([&] { drawGlyphAhead(glyph, size); }).join();

        const QIcon icon = glyphIcon(glyph);
        QCOMPARE(icon.pixmap(size).toImage(), drawnHere);
        // The stored picture is the enabled one; handing it out here would lose the grey.
        QCOMPARE(icon.pixmap(size, QIcon::Disabled).toImage(), greyHere);
    }
};

QTEST_MAIN(GlyphsTest)
#include "Glyphs_test.moc"
