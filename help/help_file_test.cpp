// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built help file, opened as the trainer opens it: every context string and number
// the trainer uses reaches a topic with real text, the index and the search find the
// topics, and the figures and pictures of the learning points are those of the dice.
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
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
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

// Goes through the 36 ordered throws of two dice, each worth 1/36, and gathers those with the same
// outcome. For the product, 12 comes from (2,6), (3,4), (4,3) and (6,2), so it ends with 4/36.
Distribution pairOf(const std::function<int(int, int)>& outcome) {
    Distribution d;
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            d[outcome(a, b)] += 1.0 / 36;
        }
    }
    return d;
}

// Multiplies the outcome, not the number of dice: a die scaled by 3 gives 3, 6, 9 up to 18 at 1/6
// each.
Distribution scaled(const Distribution& d, int factor) {
    Distribution r;
    for (auto [x, p] : d) {
        r[x * factor] += p;
    }
    return r;
}

// Adds two independent outcomes: a pair of values contributes the product of its probabilities,
// and pairs with the same total are gathered. Two dice give 7 with 6 × 1/36 = 1/6.
Distribution sum(const Distribution& a, const Distribution& b) {
    Distribution r;
    for (auto [x, p] : a) {
        for (auto [y, q] : b) {
            r[x + y] += p * q;
        }
    }
    return r;
}

// Builds the distribution for exercise n, which the callers keep within 1 to 6. Exercises 1, 4 and
// 6 are a single outcome; 2, 3 and 5 are totals of twelve items and share the default branch.
Distribution exercise(int n) {
    const Distribution product = pairOf([](int a, int b) { return a * b; });
    // A certain 0 is the neutral start for sum(): the first item added to it comes out unchanged.
    // An empty map would stay empty through all twelve rounds.
    Distribution total{{0, 1.0}};
    switch (n) {
        case 1:
            return die();
        case 4:
            return product;
        case 6:
            // The product counts only when the second die is odd. The 18 throws with an even b
            // fall on 0, so 0 alone has a chance of 1/2.
            return pairOf([](int a, int b) { return b % 2 == 1 ? a * b : 0; });
        default:
            for (int item = 1; item <= 12; ++item) {
                // Exercise 2 adds twelve plain dice, 12 to 72. Exercise 3 weights the die by the
                // item's number, so item 12 alone gives 12 to 72. Exercise 5 adds twelve products,
                // 12 to 432.
                total = sum(total, n == 2 ? die() : n == 3 ? scaled(die(), item) : product);
            }
            return total;
    }
}

// Renders the page as a reader sees it: the title in the page's head is left out, and the text
// begins with the first visible line. Table cells come out on separate lines.
QString plainText(const QByteArray& html) {
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html));
    return document.toPlainText();
}

}  // namespace

// Qt Test calls initTestCase() first and then the test slots in the order they are declared,
// taking rows from the slot of the same name ending in _data. A failure in initTestCase() skips
// the rest, so the tests use help_ without checking it.
class HelpFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir cache_;
    // Declared after cache_ and so destroyed before it: the collection goes while the temporary
    // directory still exists.
    std::unique_ptr<HelpCollection> help_;

    QString topicText(const QUrl& url) const { return plainText(help_->engine().fileData(url)); }

    // The index is built asynchronously, so the spy is set up before the build is asked for. Later
    // calls find rows and return at once. A timeout is not reported here; the callers that walk
    // the rows fail on their own minimum counts.
    QHelpIndexModel* createdIndex() const {
        QHelpIndexModel* index = help_->engine().indexModel();
        if (index->rowCount() == 0) {
            QSignalSpy created(index, &QHelpIndexModel::indexCreated);
            index->createIndex(QString());
            created.wait(10000);
        }
        return index;
    }

  private slots:
    void initTestCase() {
        // Has to be set before the collection is opened, so that files kept under the XDG cache
        // directory land in the temporary one and not among the user's own.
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
        // The lookup has to ignore case: Kubossu_cs13 and KUBOSSU_CS13 must both find the topic.
        for (const QString& spelling : {context, context.toUpper()}) {
            const QUrl url = help_->topicForContext(spelling);
            QVERIFY2(url.isValid() && !url.isEmpty(), qPrintable(spelling));
            const QString text = topicText(url);
            QVERIFY2(text.startsWith(title), qPrintable(text.left(80)));
            QVERIFY2(text.size() > 600, qPrintable(spelling));
        }
    }

    // Opened again from its digest, the file takes the trainer to every topic it asks for
    // without the help engine: no jump of the program waits for the database.
    void everyTopicOfTheTrainerOpensFromTheDigest() {
        // Comes before the second open, since the reopened collection is to work from what this
        // one has kept.
        help_->keepContents({});
        QString error;
        const auto again = HelpCollection::open(
            winhelp::locateHelpFile("KUBOS~SU.HLP", QCoreApplication::applicationDirPath()),
            "KUBOS~SU.HLP", &error);
        QVERIFY2(again, qPrintable(error));
        QStringList contexts{"Cs_Introduction"};
        for (int n = 1; n <= 6; ++n) {
            contexts << QStringLiteral("Kubossu_cs1%1").arg(n)
                     << QStringLiteral("Kubossu_cs2%1").arg(n);
        }
        for (const QString& context : std::as_const(contexts)) {
            const QUrl url = again->topicForContext(context);
            QCOMPARE(url, help_->topicForContext(context));
            QVERIFY(!again->fileData(url).isEmpty());
        }
        for (const quint32 number : {200u, 30u, 32u, 40u, 20u, 47u, 5u, 10u, 18u, 19u}) {
            QCOMPARE(again->topicForNumber(number), help_->topicForNumber(number));
        }
        // Asked last, after the lookups and page reads above: had one of them needed the engine,
        // it would be open by now.
        QVERIFY(!again->engineOpen());
    }

    void contextNumbersReachTheirTopics_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("title");
        QTest::newRow("main window") << 200 << "The Kubos window";
        QTest::newRow("main window controls") << 30 << "The controls of the Kubos window";
        QTest::newRow("Exit, Exercise, Learning point")
            << 32 << "The Exit, Exercise and Learning point menus";
        QTest::newRow("Outcomes window") << 40 << "The Outcomes window";
        QTest::newRow("Progress window") << 41 << "The Progress window";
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
        // The line break makes the title the whole first line, so "Save" is not satisfied by a
        // heading that merely starts with that word.
        QVERIFY2(text.startsWith(title + "\n"), qPrintable(text.left(80)));
        QVERIFY(text.size() > 300);
        // A number with no topic gives an empty URL and not some default page.
        QVERIFY(help_->topicForNumber(7).isEmpty());
    }

    // Each learning point shows the figures of its exercise as the statistics panel would,
    // worked out here from the dice alone.
    void learningPointsGiveTheFiguresOfTheDice() {
        for (int n = 1; n <= 6; ++n) {
            const Distribution d = exercise(n);
            double mean = 0;
            double square = 0;
            double top = 0;
            // Gathers the mean, the mean of the squares and the highest single probability in one
            // pass. For one die these are 3.5, 91/6 and 1/6, so the standard deviation is the root
            // of 91/6 - 12.25, about 1.708.
            for (auto [x, p] : d) {
                mean += x * p;
                square += double(x) * x * p;
                top = std::max(top, p);
            }
            const double sd = std::sqrt(square - mean * mean);
            QStringList likeliest;
            for (auto [x, p] : d) {
                // Probabilities that are equal on paper can differ in their last bits after many
                // additions, so near ties count as ties. In exercise 4 both 6 and 12 have 4/36 and
                // both are listed.
                if (p > top - 1e-12) {
                    likeliest << QString::number(x);
                }
            }
            // The smallest outcome not exceeded in at least this share of trials.
            auto level = [&d](double share) {
                double cumulative = 0;
                for (auto [x, p] : d) {
                    cumulative += p;
                    // The tolerance lets a running total that should equal the share count as
                    // reaching it. For one die the total is 3/6 at 3, so the median is 3; at 5 it
                    // is 0.833, short of 0.9, so both safe values are 6.
                    if (cumulative >= share - 1e-12) {
                        return x;
                    }
                }
                return d.rbegin()->first;
            };
            // The list holds at least the outcome that set top, so takeLast() is valid. It ascends
            // because the map does: exercise 4 reads "6 and 12", one die "1, 2, 3, 4, 5 and 6".
            const QString last = likeliest.takeLast();
            const QString mode = likeliest.isEmpty() ? last : likeliest.join(", ") + " and " + last;
            const std::pair<QString, QString> rows[] = {
                {"Outcomes",
                 QStringLiteral("%1 to %2").arg(d.begin()->first).arg(d.rbegin()->first)},
                {"Mean", QString::number(mean, 'f', 3)},
                {"Standard deviation", QString::number(sd, 'f', 3)},
                {"CV", QString::number(sd / mean, 'f', 3)},
                {"Most likely outcome", mode},
                {"Chance that a Best of it is exactly right",
                 QString::number(top * 100, 'f', 1) + "%"},
                {"Median", QString::number(level(0.5))},
                {"Safe, exceeded at most 1 time in 10", QString::number(level(0.9))},
                {"Safe, exceeded at most 1 time in 20", QString::number(level(0.95))},
            };
            const QString text =
                topicText(help_->topicForContext(QStringLiteral("Kubossu_cs2%1").arg(n)));
            for (const auto& [name, value] : rows) {
                // Label and value come from neighbouring cells, so any white space may part them.
                // The closing lookahead refuses a longer number: a median of 3 is not found in 36
                // or in 3.5. Escaping keeps the dots in the figures literal.
                const QString row = QRegularExpression::escape(name) + "\\s+" +
                                    QRegularExpression::escape(value) + "(?![\\d.])";
                QVERIFY2(text.contains(QRegularExpression(row)),
                         qPrintable(QStringLiteral("exercise %1: %2").arg(n).arg(row)));
            }
            QVERIFY(!text.contains("{{"));
        }
        // Checks the enumeration itself at two ends worked out by hand: all ones in exercise 3
        // give 1 + 2 + ... + 12 = 78, and all sixes in exercise 5 give 12 × 36 = 432.
        QCOMPARE(exercise(3).begin()->first, 78);
        QCOMPARE(exercise(5).rbegin()->first, 432);
    }

    // Every topic the index reaches, with every picture it shows, is in the file; and
    // each learning point shows its exercise's picture.
    void everyPictureOfATopicIsInTheFile() {
        QSet<QUrl> topics;
        QHelpIndexModel* index = createdIndex();
        for (int row = 0; row < index->rowCount(); ++row) {
            const QString word = index->data(index->index(row, 0), Qt::DisplayRole).toString();
            for (const QHelpLink& link : help_->engine().documentsForKeyword(word)) {
                // Index words can lead to different places on one page; without the fragment they
                // count as one topic, and its pictures are counted once.
                topics.insert(link.url.adjusted(QUrl::RemoveFragment));
            }
        }
        QVERIFY(topics.size() >= 25);
        const QRegularExpression image("<img\\s[^>]*src=\"([^\"]+)\"");
        int pictures = 0;
        for (const QUrl& topic : topics) {
            const QString html = QString::fromUtf8(help_->engine().fileData(topic));
            for (const auto& match : image.globalMatch(html)) {
                const QUrl picture = topic.resolved(QUrl(match.captured(1)));
                const QImage loaded = QImage::fromData(help_->engine().fileData(picture));
                QVERIFY2(!loaded.isNull() && loaded.width() >= 400, qPrintable(picture.toString()));
                ++pictures;
            }
        }
        QCOMPARE(pictures, 6);
        for (int n = 1; n <= 6; ++n) {
            const QUrl point = help_->topicForContext(QStringLiteral("Kubossu_cs2%1").arg(n));
            QVERIFY(help_->engine().fileData(point).contains(
                QStringLiteral("src=\"distribution%1.svg\"").arg(n).toUtf8()));
        }
    }

    // A learner looking up a word in the index lands on the topic about it.
    void theIndexFindsTopicsByTheirWords_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("title");
        QTest::newRow("standard deviation") << "standard deviation"
                                            << "Glossary";
        QTest::newRow("median") << "median"
                                << "Glossary";
        QTest::newRow("Safe") << "Safe estimate"
                              << "Glossary";
        QTest::newRow("one die") << "one die"
                                 << "Exercise 1: one die";
        QTest::newRow("products") << "product of two dice"
                                  << "Exercise 4: the product of two dice";
        QTest::newRow("skew") << "skew"
                              << "Learning point 4: products are lopsided";
        QTest::newRow("most likely") << "most likely value, poor estimate"
                                     << "Learning point 6: an on/off condition dominates";
        QTest::newRow("PIN") << "PIN, entering"
                             << "The Log In window";
        QTest::newRow("speed") << "speed"
                               << "The controls of the Kubos window";
        QTest::newRow("unlocking") << "unlocking exercises"
                                   << "Using Kubos step by step";
        QTest::newRow("safe of items") << "safe values of items, adding up"
                                       << "Learning point 2: totals cluster round the mean";
    }
    void theIndexFindsTopicsByTheirWords() {
        QFETCH(QString, word);
        QFETCH(QString, title);
        createdIndex();
        const auto links = help_->engine().documentsForKeyword(word);
        QVERIFY2(!links.isEmpty(), qPrintable(word));
        // Only the first link is followed, so where a word leads to several topics the expected
        // one has to come first. The title is looked for in the page's source, within its title
        // element.
        const QString html = QString::fromUtf8(help_->engine().fileData(links.first().url));
        QVERIFY2(html.contains("<title>" + title + "</title>"), qPrintable(links.first().title));
    }

    void everyIndexWordLeadsToATopic() {
        QHelpIndexModel* index = createdIndex();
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
        // The search needs its own full-text index, so the test waits for that to be finished
        // before searching. Each spy is created before the call that leads to its signal.
        QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
        search->scheduleIndexDocumentation();
        QVERIFY(indexed.wait(30000));
        QSignalSpy found(search, &QHelpSearchEngine::searchingFinished);
        search->search(R"("standard deviation")");
        QVERIFY(found.wait(30000));
        // The first argument of searchingFinished is the number of hits.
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
        // Set before the viewer is used, so that a message box it raises goes to boxes, whose list
        // must still be empty at the end. The default is cleared afterwards because boxes is local
        // to this function.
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
