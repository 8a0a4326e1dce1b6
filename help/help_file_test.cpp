// The built help file, opened as the trainer opens it: every context string and number
// the trainer uses reaches a topic with real text, and the figures of the learning
// points are those of the dice.
#include "help_collection.h"
#include "help_locator.h"
#include "help_window.h"
#include "scripted_dialogs.h"
#include "topic_browser.h"
#include "viewer.h"

#include <QCoreApplication>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

using winhelp::HelpCollection;

namespace {

// The distribution of one exercise's outcome, by enumerating every way the dice fall.
using Distribution = std::map<int, double>;

Distribution die() {
    Distribution d;
    for (int face = 1; face <= 6; ++face) {
        d[face] = 1.0 / 6;
    }
    return d;
}

Distribution pairOf(const std::function<int(int, int)>& outcome) {
    Distribution d;
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            d[outcome(a, b)] += 1.0 / 36;
        }
    }
    return d;
}

Distribution scaled(const Distribution& d, int factor) {
    Distribution r;
    for (auto [x, p] : d) {
        r[x * factor] += p;
    }
    return r;
}

Distribution sum(const Distribution& a, const Distribution& b) {
    Distribution r;
    for (auto [x, p] : a) {
        for (auto [y, q] : b) {
            r[x + y] += p * q;
        }
    }
    return r;
}

Distribution exercise(int n) {
    const Distribution product = pairOf([](int a, int b) { return a * b; });
    Distribution total{{0, 1.0}};
    switch (n) {
        case 1:
            return die();
        case 4:
            return product;
        case 6:
            return pairOf([](int a, int b) { return b % 2 == 1 ? a * b : 0; });
        default:
            for (int item = 1; item <= 12; ++item) {
                total = sum(total, n == 2 ? die() : n == 3 ? scaled(die(), item) : product);
            }
            return total;
    }
}

QString plainText(const QByteArray& html) {
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html));
    return document.toPlainText();
}

}  // namespace

class HelpFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir cache_;
    std::unique_ptr<HelpCollection> help_;

    QString topicText(const QUrl& url) const { return plainText(help_->engine().fileData(url)); }

  private slots:
    void initTestCase() {
        qputenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit());
        const QString path =
            winhelp::locateHelpFile("KUBOS~SU.HLP", QCoreApplication::applicationDirPath());
        QVERIFY2(!path.isEmpty(), "the help file is built beside the programs");
        QString error;
        help_ = HelpCollection::open(path, "KUBOS~SU.HLP", &error);
        QVERIFY2(help_, qPrintable(error));
    }

    void contextStringsReachTheirTopics_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("title");
        QTest::newRow("instructions") << "Cs_Introduction"
                                      << "Using Kubos step by step";
        for (int n = 1; n <= 6; ++n) {
            const QString exercise = QStringLiteral("Kubossu_cs1%1").arg(n);
            const QString point = QStringLiteral("Kubossu_cs2%1").arg(n);
            QTest::newRow(qPrintable(exercise))
                << exercise << QStringLiteral("Exercise %1:").arg(n);
            QTest::newRow(qPrintable(point))
                << point << QStringLiteral("Learning point %1:").arg(n);
        }
    }
    void contextStringsReachTheirTopics() {
        QFETCH(QString, context);
        QFETCH(QString, title);
        for (const QString& spelling : {context, context.toUpper()}) {
            const QUrl url = help_->topicForContext(spelling);
            QVERIFY2(url.isValid() && !url.isEmpty(), qPrintable(spelling));
            const QString text = topicText(url);
            QVERIFY2(text.startsWith(title), qPrintable(text.left(80)));
            QVERIFY2(text.size() > 600, qPrintable(spelling));
        }
    }

    void contextNumbersReachTheirTopics_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("title");
        QTest::newRow("main window") << 200 << "The Kubos window";
        QTest::newRow("main window controls") << 30 << "The controls of the Kubos window";
        QTest::newRow("Exit, Exercise, Learning point")
            << 32 << "The Exit, Exercise and Learning point menus";
        QTest::newRow("Save") << 20 << "Save";
        QTest::newRow("No save") << 47 << "No save";
        QTest::newRow("Help menu") << 5 << "The Help menu";
        QTest::newRow("Instructions") << 10 << "The Instructions command";
        QTest::newRow("new-user dialog") << 18 << "The New User window";
        QTest::newRow("log-in dialog") << 19 << "The Log In window";
    }
    void contextNumbersReachTheirTopics() {
        QFETCH(int, number);
        QFETCH(QString, title);
        const QString text = topicText(help_->topicForNumber(quint32(number)));
        QVERIFY2(text.startsWith(title + "\n"), qPrintable(text.left(80)));
        QVERIFY(text.size() > 300);
        QVERIFY(help_->topicForNumber(7).isEmpty());
    }

    void learningPointsGiveTheFiguresOfTheDice() {
        for (int n = 1; n <= 6; ++n) {
            const Distribution d = exercise(n);
            double mean = 0;
            double square = 0;
            for (auto [x, p] : d) {
                mean += x * p;
                square += double(x) * x * p;
            }
            const double sd = std::sqrt(square - mean * mean);
            const QString text =
                topicText(help_->topicForContext(QStringLiteral("Kubossu_cs2%1").arg(n)));
            // The table of figures reads mean, standard deviation and CV, in this order.
            const QString figures =
                QStringLiteral("\\s%1\\s+%2\\s+%3\\s")
                    .arg(QRegularExpression::escape(QString::number(mean, 'g', 6)),
                         QString::number(sd, 'f', 3), QString::number(sd / mean, 'f', 3));
            QVERIFY2(text.contains(QRegularExpression(figures)),
                     qPrintable(QStringLiteral("%1: %2").arg(n).arg(figures)));
            QCOMPARE(d.begin()->first, n == 3 ? 78 : n == 6 ? 0 : n == 2 || n == 5 ? 12 : 1);
        }
    }

    void everyIndexWordLeadsToATopic() {
        QHelpIndexModel* index = help_->engine().indexModel();
        if (index->rowCount() == 0) {
            QSignalSpy created(index, &QHelpIndexModel::indexCreated);
            index->createIndex(QString());
            QVERIFY(created.wait(10000));
        }
        QVERIFY(index->rowCount() > 40);
        for (int row = 0; row < index->rowCount(); ++row) {
            const QString word = index->data(index->index(row, 0), Qt::DisplayRole).toString();
            QVERIFY(!word.isEmpty());
            const auto links = help_->engine().documentsForKeyword(word);
            QVERIFY2(!links.isEmpty(), qPrintable(word));
            QVERIFY2(!help_->engine().fileData(links.first().url).isEmpty(), qPrintable(word));
        }
    }

    void fullTextSearchFindsStandardDeviation() {
        QHelpSearchEngine* search = help_->engine().searchEngine();
        QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
        search->scheduleIndexDocumentation();
        QVERIFY(indexed.wait(30000));
        QSignalSpy found(search, &QHelpSearchEngine::searchingFinished);
        search->search(R"("standard deviation")");
        QVERIFY(found.wait(30000));
        QVERIFY(found.constFirst().constFirst().toInt() >= 3);
        QStringList titles;
        for (const auto& result : search->searchResults(0, 50)) {
            titles << result.title();
        }
        QVERIFY2(titles.contains("Glossary"), qPrintable(titles.join(", ")));
        QVERIFY(titles.contains("Learning point 2: totals cluster round the mean"));
    }

    void theViewerJumpsToATopicOfTheBuiltFile() {
        dialogs::ScriptedDialogs boxes;
        dialogs::setDefault(&boxes);
        winhelp::Viewer viewer;
        QVERIFY(viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_CONTENTS, quint32{0}));
        QVERIFY(viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_COMMAND,
                               QString(R"(JumpID("","Kubossu_cs26"))")));
        winhelp::HelpWindow* window = viewer.windowFor("KUBOS~SU.HLP", nullptr);
        QCOMPARE(window->browser()->documentTitle(),
                 QString("Learning point 6: an on/off condition dominates"));
        QCOMPARE(window->windowTitle(),
                 QString("Kubos Help - Learning point 6: an on/off condition dominates"));
        QVERIFY(boxes.shown.empty());
        dialogs::setDefault(nullptr);
    }
};

QTEST_MAIN(HelpFileTest)
#include "help_file_test.moc"
