// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Outcomes and Progress windows write the engine's figures as the learner's language
// does, and exactly as the help file writes them where it quotes those windows.

#include "LocalFigures.h"
#include "i18n.h"
#include "language.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <string>

namespace {

// What the engine writes: odds, chances at both ends, words for large odds.
const char* const kEngineTexts[] = {
    "0.89 % (1 in 112)",
    "11.1 %",
    "under 0.0001 % (1 in 14.2 trillion)",
    "1 in 1 million",
    "1 in 2.18 billion",
    "1 in 4,740,000 trillion",
    "over 99.9 %",
    "88 % to 93 %",
    "impossible",
    "1 in 2,345",
};

}  // namespace

class LocalFiguresTest : public QObject {
    Q_OBJECT

  private slots:
    void englishIsTheEnginesOwn() {
        for (const char* text : kEngineTexts) {
            QCOMPARE(localFigures(text), QString::fromUtf8(text));
        }
    }

    void asTheHelpWritesThem_data() {
        QTest::addColumn<QString>("language");
        for (const char* code : {"de", "fr", "es"}) {
            QTest::newRow(code) << QString::fromLatin1(code);
        }
    }

    void asTheHelpWritesThem() {
        QFETCH(QString, language);
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
        QVERIFY(i18n::installTranslations(*QCoreApplication::instance(), language));
        const figures::Language* help = figures::languageNamed(language.toStdString());
        QVERIFY(help);
        // The translation is in place: the words and marks are the language's.
        QVERIFY(localFigures(kEngineTexts[0]) != QString::fromUtf8(kEngineTexts[0]));
        for (const char* text : kEngineTexts) {
            QCOMPARE(localFigures(text), QString::fromStdString(figures::localText(text, *help)));
        }
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    }

    void germanReadsAsGermanWrites() {
        QVERIFY(i18n::installTranslations(*QCoreApplication::instance(), QStringLiteral("de")));
        QCOMPARE(localFigures("0.89 % (1 in 112)"), QString::fromUtf8("0,89\u00A0% (1 von 112)"));
        QCOMPARE(localFigures("1 in 1 million"), QString::fromUtf8("1 von 1 Million"));
        QCOMPARE(localFigures("1 in 2,345"), QString::fromUtf8("1 von 2.345"));
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    }
};

QTEST_GUILESS_MAIN(LocalFiguresTest)
#include "LocalFigures_test.moc"
