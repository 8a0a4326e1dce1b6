// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The plain logic's texts reach the learner in the installed language, and in English
// exactly as the plain logic writes them.
#include "Phrases.h"
#include "HistoryFailure.h"
#include "LocalFigures.h"
#include "i18n.h"
#include "integer_text.h"
#include "learners/progress.h"
#include "learners/user_record.h"
#include "trainer_engine.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// Deleting a QTranslator also takes it out of the application, so translations do not pile up from
// one language to the next. An empty language brings back English.
void speak(const QString& language) {
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    QVERIFY(i18n::installTranslations(*QCoreApplication::instance(), language));
}

// What the learners' library says of a learner file that is a folder, and of a PIN with a
// letter in it.
std::vector<std::string> plainMessages(const std::filesystem::path& folder) {
    // The "%2" inside the refused number is deliberate: a second round of filling in would take it
    // for a place and change the learner's own text.
    std::vector<std::string> messages{
        std::string(learners::kLoginRefused), std::string(learners::kLearningPointFirst),
        std::string(learners::kNoSaveWarning), engine::invalidIntegerMessage("1.5 %2")};
    learners::UserRecord record{};
    // The path given is an existing folder where a learner file is expected, which yields the
    // message about an ordinary file.
    if (const auto failure = learners::LoadUserRecord(folder, record)) {
        messages.push_back(failure->text);
    }
    // The name ends in U+0107, which the Windows character set lacks, so the refusal names that
    // character. The PIN here is all digits.
    if (const auto refusal = learners::prepareSave(record, U"Zo\u0107", U"1234", {2027, 1, 5})) {
        messages.push_back(*refusal);
    }
    return messages;
}

}  // namespace

// Runs without translations unless a test calls speak(), so each test can compare the English
// first and then change the language.
class PhrasesTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this after every test function, also after a failed one, so no language leaks
    // into the next test.
    void cleanup() { speak(QString()); }

    void englishAsThePlainLogicWritesIt() {
        QTemporaryDir dir;
        // In English the message has to come back unchanged, including the odd "%2" in the number.
        for (const std::string& message : plainMessages(dir.path().toStdString())) {
            QCOMPARE(shownMessage(message), QString::fromStdString(message));
        }
        engine::OutcomeTally tally;
        tally.Reset(3);
        QCOMPARE(engine::summariseOutcomes(tally, {}, 0, 0, 0, 1, learnersWording()).heading,
                 std::string("Exercise 3: 0 trials"));
    }

    void everyMessageInTheLanguage() {
        QTemporaryDir dir;
        const std::vector<std::string> english = plainMessages(dir.path().toStdString());
        // Two of the messages are added only if the library refuses. The count shows that both
        // did, before the lists are compared by position.
        QCOMPARE(english.size(), std::size_t(6));
        speak("de");
        QStringList shown;
        for (const std::string& message : english) {
            shown << shownMessage(message);
        }
        // The message names the learner file by its last path component, not by the whole path,
        // and the temporary folder's name differs on each run.
        const QString folder = QString::fromStdString(
            std::filesystem::path(dir.path().toStdString()).filename().string());
        QCOMPARE(
            shown,
            QStringList({"PIN nicht erkannt, KUBOS wird beendet",
                         "Du musst eine Übung abschließen, bevor du ihren Merksatz lesen kannst",
                         "Alle Arbeit geht verloren", "„1.5 %2“ ist keine gültige ganze Zahl",
                         folder + " wurde nicht von Kubos geschrieben: Es ist keine "
                                  "gewöhnliche Datei.",
                         "Der Name kann nicht gespeichert werden: Das Zeichen „ć“ gehört "
                         "nicht zum Windows-Zeichensatz."}));
    }

    // What the system says of a failure reaches the learner in the language, with no locale
    // of the system's needed; English keeps the C library's words.
    void systemFailuresInTheLanguage() {
        // Carries both the C library's text and the number, so that one value can test English,
        // which shows the text, and German, which words the number.
        const learners::FileError io{learners::FileError::Kind::Other,
                                     std::string("File error: ") + std::strerror(EIO), EIO};
        QCOMPARE(shownFileError(io), QString::fromStdString(io.text));
        const std::string notAHistory = "it is not a run history exported by Kubos";
        QCOMPARE(shownMessage("row 3 is not a run"), QString("row 3 is not a run"));
        using Kind = history::HistoryError::Kind;
        const history::HistoryError damaged{Kind::Damaged, "Reading kubos.hst: damaged"};
        const history::HistoryError ioErrno{Kind::Other, "Writing kubos.hst: disk I/O error", EIO,
                                            SQLITE_IOERR};
        // The errno is 0 here, so only the SQLite code is left to word the reason from. The German
        // text expected below is therefore a more general one than for EIO.
        const history::HistoryError ioOnly{Kind::Other, "Writing kubos.hst: disk I/O error", 0,
                                           SQLITE_IOERR};
        QCOMPARE(historyFailureShown(damaged), QString::fromStdString(damaged.text));
        QCOMPARE(historyFailureReason(ioErrno), QString::fromStdString(ioErrno.text));
        speak("de");
        QCOMPARE(historyFailureShown(damaged),
                 QString("sie ist beschädigt oder kein Kubos-Verlauf; sie bleibt, wie sie ist"));
        // With both codes present the errno decides the wording, and the English prefix "Writing
        // kubos.hst" is gone.
        QCOMPARE(historyFailureReason(ioErrno), QString("Ein-/Ausgabefehler"));
        QCOMPARE(historyFailureReason(ioOnly),
                 QString("das Lesen oder Schreiben auf dem Datenträger ist fehlgeschlagen"));
        QCOMPARE(shownFileError(io), QString("Dateifehler: Ein-/Ausgabefehler"));
        // 9999 has no wording of its own, so the number itself is shown. The "x" in the text shows
        // that the text is not used once a number is there.
        QCOMPARE(shownFileError({learners::FileError::Kind::Other, "File error: x", 9999}),
                 QString("Dateifehler: Systemfehler 9999"));
        speak("es");
        QCOMPARE(shownMessage("row 3 is not a run"), QString("la fila 3 no es una serie"));
        QCOMPARE(shownMessage(notAHistory), QString("no es un historial exportado por Kubos"));
        // The line break inside the warning has to survive the lookup, as it is part of the key.
        QCOMPARE(shownMessage(engine::kSafeBelowBestWarning),
                 QString("La estimación Segura es menor que la Mejor.\n\rCorrígela."));
        QCOMPARE(shownMessage("Grid index out of range"),
                 QString("Índice de la tabla fuera de rango"));
    }

    void outcomesInTheLanguage() {
        speak("fr");
        engine::OutcomeTally tally;
        tally.Reset(3);
        const auto summary = engine::summariseOutcomes(tally, {}, 0, 0, 3, 1, learnersWording());
        // French takes the singular for zero, where English writes "0 trials". This shows that the
        // plural rule comes from the translation and not from the engine.
        QCOMPARE(summary.heading, std::string("Exercice 3\u00a0: 0 essai"));
        QCOMPARE(summary.bestName, std::string("Meilleure non fixée"));
        // 1 of 500 is 0.2 per cent. The engine's sentence comes from the French wording, and
        // localFigures then gives the decimal comma and the no-break spaces.
        QCOMPARE(localFigures(engine::rightText("Sûre", 1, 500, learnersWording())),
                 QString("Sûre juste\u00a0: 1 sur 500 (0,20\u00a0%)"));
        // A figure inside a sentence is worded as every figure is.
        QCOMPARE(localFigures(engine::oneInText(1, 14'200'000, learnersWording())),
                 localFigures(engine::oneInText(1, 14'200'000)));
    }
};

// A core application is enough: translators and texts need an application object but no display.
QTEST_GUILESS_MAIN(PhrasesTest)
#include "Phrases_test.moc"
