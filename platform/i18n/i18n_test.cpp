// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "i18n.h"
#include "system_error.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Run as a child with its own environment: prints the language chosen, a text of the
// trainer and one of Qt's as the program would show them.
constexpr char kPrintLanguage[] = "--print-language";

int printLanguage(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Takes the same start-up path as a program, so the child's output depends on its environment
    // alone and not on a language passed in.
    i18n::installEnvironmentTranslations(app);
    // Three fields parted by bars, in the order readsTheEnvironment checks them. The language
    // field is empty for English.
    std::printf("%s|%s|%s\n", qPrintable(i18n::environmentLanguage()),
                qPrintable(QCoreApplication::translate("TMainForm", "Results")),
                qPrintable(QCoreApplication::translate("QPlatformTheme", "Cancel")));
    return 0;
}

// Qt's translations may be absent from the system, so the check on Qt's own text is made only
// where this file exists.
bool qtTranslates(const QString& language) {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_%1.qm").arg(language));
}

}  // namespace

class I18nTest : public QObject {
    Q_OBJECT

  private slots:
    void shipsTheLanguagesTheBuildCompiles() {
        // The build passes its list as one comma-separated string. shippedLanguages sorts its
        // result, so that string must be in sorted order too.
        QCOMPARE(i18n::shippedLanguages().join(QLatin1Char(',')), QStringLiteral(KUBOS_LANGUAGES));
        // Keeps the comparison above from passing with two empty lists.
        QVERIFY(i18n::shippedLanguages().contains(QStringLiteral("de")));
    }

    void choosesTheFirstLanguageItHas_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("language");
        const QStringList shipped{"de", "es", "fr"};
        QTest::newRow("nothing set") << QStringList{"C"} << "";
        QTest::newRow("none at all") << QStringList{} << "";
        QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
        // Each name is cut at its first separator before the lookup: "de-CH" becomes "de", so a
        // region needs no entry of its own.
        QTest::newRow("Swiss German, no plain de") << QStringList{"de-CH", "de-Latn-CH"} << "de";
        QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr-Latn-CA"} << "fr";
        // The cut falls at the underscore, the first separator, so the encoding after the dot goes
        // with it.
        QTest::newRow("locale name form") << QStringList{"es_MX.UTF-8"} << "es";
        // "it" and "it-IT" are not shipped and are passed over; the search goes on to "es".
        QTest::newRow("Italian, then Spanish") << QStringList{"it", "it-IT", "es", "es-ES"} << "es";
        // English ends the search at once, although a shipped language follows. Empty here means
        // English was chosen, while in the Portuguese row it means nothing matched.
        QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "";
        QTest::newRow("C before German") << QStringList{"C", "de"} << "";
    }
    void choosesTheFirstLanguageItHas() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, language);
        QCOMPARE(i18n::chooseLanguage(preferred, {"de", "es", "fr"}), language);
    }

    void refusesALanguageItDoesNotShip() {
        QCoreApplication* app = QCoreApplication::instance();
        // The load fails before a translator is installed or the language recorded, so the texts
        // below are still the English ones.
        QVERIFY(!i18n::installTranslations(*app, QStringLiteral("pt")));
        QVERIFY(i18n::installTranslations(*app, QString()));
        QCOMPARE(QCoreApplication::translate("TMainForm", "Results"), QStringLiteral("Results"));
    }

    // The system's words for a failure without a system locale: the C library's own in
    // English, the programs' under a translation, from an errno or from the C library's text.
    void wordsSystemFailures() {
        QCoreApplication* app = QCoreApplication::instance();
        // The recorded language is shared by the whole process. The guard clears it even when a
        // failed comparison leaves the test early.
        const auto english = qScopeGuard([app] { i18n::installTranslations(*app, QString()); });
        // Asked of the C library instead of written out, so the English checks hold whatever
        // wording it uses.
        const QString readOnly = QString::fromLocal8Bit(std::strerror(EROFS));
        QCOMPARE(i18n::systemErrorText(EROFS), readOnly);
        QCOMPARE(i18n::systemErrorTextOf(readOnly), readOnly);
        QVERIFY(i18n::installTranslations(*app, QStringLiteral("fr")));
        QCOMPARE(i18n::systemErrorText(EROFS),
                 QStringLiteral("Système de fichiers en lecture seule"));
        // Goes the long way round: the library's text is matched back to EROFS, and that number is
        // then worded in French.
        QCOMPARE(i18n::systemErrorTextOf(readOnly),
                 QStringLiteral("Système de fichiers en lecture seule"));
        // No listed errno has this text, so it comes back unchanged even under a translation.
        QCOMPARE(i18n::systemErrorTextOf(QStringLiteral("Unknown error")),
                 QStringLiteral("Unknown error"));
        // A number without wording of its own falls to the general text, which is itself
        // translated and carries the number.
        QCOMPARE(i18n::systemErrorText(4095), QStringLiteral("erreur système 4095"));
    }

    // The environment as Qt reads it, in a child process that starts with nothing else set.
    void readsTheEnvironment_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("results");
        QTest::newRow("nothing") << QStringList{} << ""
                                 << "Results";
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << ""
                                << "Results";
        QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << ""
                                      << "Results";
        QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << ""
                                 << "Results";
        QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << "de"
                                     << "Resultate";
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{"LANG=de_AT.UTF-8", "LC_MESSAGES=fr_CA.UTF-8"} << "fr"
            << "Résultats";
        QTest::newRow("LC_ALL over both")
            << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=de_DE.UTF-8", "LC_ALL=es_ES.UTF-8"}
            << "es"
            << "Resultados";
        QTest::newRow("LANGUAGE over LANG")
            << QStringList{"LANGUAGE=fr:de", "LANG=de_DE.UTF-8"} << "fr"
            << "Résultats";
        // LANGUAGE counts here even though the locale is C, where gettext would ignore it.
        QTest::newRow("LANGUAGE with the locale C")
            << QStringList{"LANGUAGE=de", "LC_ALL=C"} << "de"
            << "Resultate";
        // LANGUAGE is a list parted by colons: Italian is not shipped, so Spanish is taken.
        QTest::newRow("LANGUAGE falls through")
            << QStringList{"LANGUAGE=it:es", "LANG=it_IT.UTF-8"} << "es"
            << "Resultados";
        QTest::newRow("LANGUAGE English first")
            << QStringList{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"} << ""
            << "Results";
        QTest::newRow("a language not shipped") << QStringList{"LANG=it_IT.UTF-8"} << ""
                                                << "Results";
    }
    void readsTheEnvironment() {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        QFETCH(QString, results);
        // Built empty, not copied from this process, so the language settings of the machine
        // running the test can't reach the child.
        QProcessEnvironment env;
        for (const QString& setting : environment) {
            // Split at the first equals sign: "LANG=de_DE.UTF-8" gives LANG and de_DE.UTF-8. The
            // value runs to the end of the setting, further equals signs included.
            env.insert(setting.section(QLatin1Char('='), 0, 0),
                       setting.section(QLatin1Char('='), 1));
        }
        QProcess child;
        child.setProcessEnvironment(env);
        // Starts this same test program again; main sees the argument and prints instead of
        // testing.
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kPrintLanguage)});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        // Empty fields are kept by split, so English output such as "|Results|Cancel" still gives
        // three parts, the first one empty.
        const QStringList printed =
            QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(QLatin1Char('|'));
        // Must come before the indexing below, which needs all three fields.
        QCOMPARE(printed.size(), 3);
        QCOMPARE(printed[0], language);
        QCOMPARE(printed[1], results);
        // Qt's standard texts follow the same language, and only one Kubos speaks: an
        // Italian system's qtbase_it never turns a box's Cancel Italian.
        if (language.isEmpty()) {
            QCOMPARE(printed[2], QStringLiteral("Cancel"));
        } else if (qtTranslates(language)) {
            QVERIFY2(printed[2] != QStringLiteral("Cancel"), qPrintable(printed[2]));
        }
    }
};

// Written out instead of using QTEST_MAIN, because the child's argument has to be caught before Qt
// Test reads the command line.
int main(int argc, char* argv[]) {
    if (argc == 2 && qstrcmp(argv[1], kPrintLanguage) == 0) {
        return printLanguage(argc, argv);
    }
    // The tests fetch this object through QCoreApplication::instance, so it must outlive the run.
    QCoreApplication app(argc, argv);
    I18nTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "i18n_test.moc"
