/*
 * Compares the fonts the lookup produces with what Qt picks on its own, by reported family, style
 * and size and by drawn pixels. One test covers replaced families, the other fonts that must stay
 * untouched. The outcome depends on the machine's fonts: Liberation Sans and DejaVu Sans have to
 * be installed.
 */
#include "InstalledFamily.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

QFont fontOf(const QStringList& families, QFont::StyleHint hint, int pixelSize) {
    QFont font(families.first());
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    return font;
}

// Draws a sample text with the font, so that two fonts can be compared by their pixels, which
// would show a different face even if the names agreed.
QImage drawn(const QFont& font) {
    QImage image(120, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Enter PIN ?"));
    return image;
}

}  // namespace

class InstalledFamilyTest : public QObject {
    Q_OBJECT

  private slots:
    // A missing family is replaced by the one face Qt's own fallback would have drawn.
    void missingFamilyGetsQtsChoice_data() {
        QTest::addColumn<QFont>("font");
        QTest::newRow("Arial") << fontOf({"Arial"}, QFont::SansSerif, 12);
        QTest::newRow("MS Sans Serif, then Liberation Sans")
            << fontOf({"MS Sans Serif", "Liberation Sans"}, QFont::SansSerif, 11);
        QTest::newRow("desktop default") << fontOf({"Sans Serif"}, QFont::AnyStyle, 12);
        QTest::newRow("serif hint") << fontOf({"No Such Face"}, QFont::Serif, 13);
        // No hint but a fixed pitch: this row takes the path that turns the pitch into a
        // typewriter hint.
        QFont fixed = fontOf({"No Such Face"}, QFont::AnyStyle, 13);
        fixed.setFixedPitch(true);
        QTest::newRow("fixed pitch") << fixed;
        // Two missing names come first, so the search has to go past the second entry to reach an
        // installed one.
        QTest::newRow("third named")
            << fontOf({"No Such Face", "Nor This", "DejaVu Sans"}, QFont::AnyStyle, 11);
    }
    void missingFamilyGetsQtsChoice() {
        QFETCH(QFont, font);
        // The lookup is not told the weight, so the one family it names has to match Qt's choice
        // in both.
        for (const bool bold : {false, true}) {
            font.setBold(bold);
            const QFont installed = fonts::withInstalledFamily(font);
            // For rows with several names, a single one left shows that the list was replaced.
            // Rows with one name pass this either way; the comparisons below test those.
            QCOMPARE(installed.families().size(), 1);
            const QFontInfo asked(font);
            const QFontInfo got(installed);
            QCOMPARE(got.family(), asked.family());
            // QFontInfo reports the family really used, so the rewritten request must name that
            // family itself.
            QCOMPARE(installed.family(), asked.family());
            QCOMPARE(got.styleName(), asked.styleName());
            QCOMPARE(got.pixelSize(), asked.pixelSize());
            QCOMPARE(drawn(installed), drawn(font));
        }
    }

    // An installed first family wins: the font is left as it was.
    void installedFamilyIsKept_data() {
        QTest::addColumn<QStringList>("families");
        QTest::newRow("alone") << QStringList{"Liberation Sans"};
        QTest::newRow("before another") << QStringList{"DejaVu Sans", "Liberation Sans"};
        // Family names are compared without regard to case, and the caller's spelling has to
        // survive.
        QTest::newRow("other case") << QStringList{"liberation sans", "DejaVu Sans"};
    }
    void installedFamilyIsKept() {
        QFETCH(QStringList, families);
        const QFont font = fontOf(families, QFont::SansSerif, 11);
        QCOMPARE(fonts::withInstalledFamily(font).families(), families);
    }
};

QTEST_MAIN(InstalledFamilyTest)
#include "InstalledFamily_test.moc"
