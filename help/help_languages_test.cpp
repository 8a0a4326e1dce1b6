// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built help file in each language it carries: every context string and number the
// trainer uses reaches the same topic in that language, the learning points show the
// English figures as the language writes them, each language has its own index and search,
// and F1 in a German session (LANGUAGE=de, set by the test's CTest entry) opens the German
// topic.
#include "context_help.h"
#include "help_collection.h"
#include "help_locator.h"
#include "help_window.h"
#include "scripted_dialogs.h"
#include "topic_browser.h"
#include "viewer.h"

#include <QApplication>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>

using winhelp::HelpCollection;

namespace {

// The context numbers the trainer's windows use, as the file's map gives them.
const quint32 kNumbers[] = {200, 30, 32, 40, 20, 47, 5, 10, 18, 19};

QStringList contextStrings() {
    QStringList strings{"Cs_Introduction"};
    for (int n = 1; n <= 6; ++n) {
        strings << QStringLiteral("Kubossu_cs1%1").arg(n) << QStringLiteral("Kubossu_cs2%1").arg(n);
    }
    return strings;
}

// The numbers a text writes, read in English digits: "25 (stimmt in 91,7 % der Fälle)" and
// "25 (holds 91.7% of the time)" both give 25 and 91.7.
QStringList numbersOf(QString text, QChar decimal) {
    text.remove(QRegularExpression(QStringLiteral("(?<=\\d)[.,\u00A0\u202F](?=\\d{3}\\b)")));
    if (decimal == u',') {
        text.replace(QRegularExpression(QStringLiteral("(?<=\\d),(?=\\d)")), QStringLiteral("."));
    }
    QStringList numbers;
    for (const auto& match :
         QRegularExpression(QStringLiteral("\\d+(\\.\\d+)?")).globalMatch(text)) {
        numbers << match.captured();
    }
    return numbers;
}

// The cells of a learning point's table, one text each.
QStringList tableCells(const QByteArray& html) {
    QStringList cells;
    const QRegularExpression cell(QStringLiteral("<td>(.*?)</td>"));
    for (const auto& match : cell.globalMatch(QString::fromUtf8(html))) {
        cells << match.captured(1);
    }
    return cells;
}

}  // namespace

class HelpLanguagesTest : public QObject {
    Q_OBJECT

    QTemporaryDir cache_;
    std::unique_ptr<HelpCollection> english_;

    std::unique_ptr<HelpCollection> translation(const QString& language) const {
        return english_->translation({language});
    }

  private slots:
    void initTestCase() {
        qputenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit());
        const QString path =
            winhelp::locateHelpFile("KUBOS~SU.HLP", QCoreApplication::applicationDirPath());
        QVERIFY2(!path.isEmpty(), "the help file is built beside the programs");
        QString error;
        english_ = HelpCollection::open(path, "KUBOS~SU.HLP", &error);
        QVERIFY2(english_, qPrintable(error));
    }

    void languages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("German") << "de"
                                << "Kubos-Hilfe";
        QTest::newRow("French") << "fr"
                                << "Aide de Kubos";
        QTest::newRow("Spanish") << "es"
                                 << "Ayuda de Kubos";
    }

    // F1 and the trainer's jumps reach the same topic in the language as in English.
    void everyContextReachesTheTranslatedTopic_data() { languages_data(); }
    void everyContextReachesTheTranslatedTopic() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        const auto help = translation(language);
        QVERIFY(help);
        QCOMPARE(help->title(), title);
        QCOMPARE(help->contentsPage().fileName(), QString("contents.html"));
        QVERIFY(help->contentsPage().host().endsWith("." + language));
        const QString lang = QStringLiteral("<html lang=\"%1\">").arg(language);
        auto check = [&](const QUrl& english, const QUrl& translated, const QString& what) {
            QVERIFY2(!translated.isEmpty(), qPrintable(what));
            QCOMPARE(translated.fileName(), english.fileName());
            const QByteArray html = help->engine().fileData(translated);
            QVERIFY2(html.contains(lang.toUtf8()), qPrintable(what));
            // A whole topic, not a stub: about as long as the English one.
            auto length = [](const QByteArray& topic) {
                QTextDocument document;
                document.setHtml(QString::fromUtf8(topic));
                return document.toPlainText().size();
            };
            QVERIFY2(length(html) > length(english_->engine().fileData(english)) * 8 / 10,
                     qPrintable(what));
            QVERIFY2(!html.contains("{{"), qPrintable(what));
        };
        for (const QString& context : contextStrings()) {
            check(english_->topicForContext(context), help->topicForContext(context.toUpper()),
                  context);
        }
        for (quint32 number : kNumbers) {
            check(english_->topicForNumber(number), help->topicForNumber(number),
                  QString::number(number));
        }
        // A language the file does not carry leaves English; the first one it carries counts.
        QVERIFY(!english_->translation({"nl"}));
        QVERIFY(english_->translation({"nl", language})->contentsPage().host().endsWith(language));
    }

    // The learning points' tables carry the English figures, written the language's way.
    void learningPointsShowTheEnglishFigures_data() { languages_data(); }
    void learningPointsShowTheEnglishFigures() {
        QFETCH(QString, language);
        const auto help = translation(language);
        QVERIFY(help);
        for (int n = 1; n <= 6; ++n) {
            const QString context = QStringLiteral("Kubossu_cs2%1").arg(n);
            const QStringList english =
                tableCells(english_->engine().fileData(english_->topicForContext(context)));
            const QStringList translated =
                tableCells(help->engine().fileData(help->topicForContext(context)));
            QCOMPARE(translated.size(), 9);
            QCOMPARE(translated.size(), english.size());
            for (qsizetype row = 0; row < english.size(); ++row) {
                QCOMPARE(numbersOf(translated[row], u','), numbersOf(english[row], u'.'));
                // Never a decimal point in a language that writes a comma.
                QVERIFY2(!translated[row].contains(QRegularExpression("\\d\\.\\d{1,2}\\b")),
                         qPrintable(translated[row]));
            }
        }
        QVERIFY(help->engine()
                    .fileData(help->topicForContext("Kubossu_cs24"))
                    .contains("src=\"distribution4.svg\""));
        const QUrl picture =
            help->topicForContext("Kubossu_cs24").resolved(QUrl("distribution4.svg"));
        QVERIFY(help->engine().fileData(picture).contains("12,250"));
    }

    void indexAndSearchAreThoseOfTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("topic");
        QTest::newRow("German") << "de"
                                << "Standardabweichung"
                                << "Standardabweichung"
                                << "glossary.html";
        QTest::newRow("French") << "fr"
                                << "écart type"
                                << "dispersion"
                                << "point2.html";
        QTest::newRow("Spanish") << "es"
                                 << "desviación típica"
                                 << "mediana"
                                 << "glossary.html";
    }
    void indexAndSearchAreThoseOfTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, keyword);
        QFETCH(QString, word);
        QFETCH(QString, topic);
        const auto help = translation(language);
        QVERIFY(help);
        QHelpIndexModel* index = help->engine().indexModel();
        QSignalSpy created(index, &QHelpIndexModel::indexCreated);
        index->createIndex(QString());
        QVERIFY(created.wait(10000));
        QVERIFY(index->stringList().contains(keyword));
        QVERIFY(!index->stringList().contains("standard deviation"));  // English's stays out
        const auto links = help->engine().documentsForKeyword(keyword);
        QVERIFY(!links.isEmpty());
        QCOMPARE(links.first().url.fileName(), QString("glossary.html"));

        QHelpSearchEngine* search = help->engine().searchEngine();
        QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
        search->scheduleIndexDocumentation();
        QVERIFY(indexed.wait(30000));
        QSignalSpy found(search, &QHelpSearchEngine::searchingFinished);
        search->search(word);
        QVERIFY(found.wait(30000));
        QStringList files;
        for (const auto& result : search->searchResults(0, 50)) {
            QVERIFY(result.url().host().endsWith("." + language));
            files << result.url().fileName();
        }
        QVERIFY2(files.contains(topic), qPrintable(files.join(", ")));
    }

    // F1 in a German session: the topic of the focused control, in German.
    void f1OpensTheTopicInTheLearnersLanguage() {
        QCOMPARE(QLocale().uiLanguages().value(0).left(2), QString("de"));
        dialogs::ScriptedDialogs boxes;
        dialogs::setDefault(&boxes);
        winhelp::Viewer viewer;
        outside::ContextHelp contextHelp(viewer, "KUBOS~SU.HLP");
        qApp->installEventFilter(&contextHelp);
        QWidget window;
        auto* field = new QLineEdit(&window);
        outside::setHelpContext(field, 40);  // as the Outcomes menu command
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);
        winhelp::HelpWindow* help = viewer.windowFor("KUBOS~SU.HLP", nullptr);
        QVERIFY(help);
        QCOMPARE(help->browser()->source().host(), QString("kubos.trainer.help.de"));
        QCOMPARE(help->browser()->documentTitle(), QString("Das Fenster Ergebnisse"));
        QCOMPARE(help->windowTitle(), QString("Kubos-Hilfe - Das Fenster Ergebnisse"));
        QVERIFY(help->browser()->toPlainText().contains("nicht über Sicher"));
        QVERIFY(boxes.shown.empty());
        qApp->removeEventFilter(&contextHelp);
        dialogs::setDefault(nullptr);
    }
};

QTEST_MAIN(HelpLanguagesTest)
#include "help_languages_test.moc"
