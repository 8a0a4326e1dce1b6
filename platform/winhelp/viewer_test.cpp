// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer.h"

#include "contents_tree.h"
#include "help_collection.h"
#include "help_window.h"
#include "ordinary_user.h"
#include "scripted_dialogs.h"
#include "topic_browser.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using winhelp::HelpWindow;
using winhelp::Viewer;

// The viewer's own help-on-help file stands in for a program's help file here.
class ViewerTest : public QObject {
    Q_OBJECT

    QTemporaryDir cache_;
    // Holds the one copy of the help file that most tests open; initTestCase writes it before the
    // first of them runs. Tests that remove or damage an installed file make a folder of their
    // own, so this one stays whole.
    QTemporaryDir folder_;
    // Takes the place of the real message boxes: Viewer::fail goes through the default dialogs,
    // which initTestCase sets to this object. A refusal is then an entry in `shown` that a test
    // can count and read.
    dialogs::ScriptedDialogs boxes_;

    // A resource that cannot be opened gives an empty array, not a failure here; the size check in
    // initTestCase is what catches it.
    static QByteArray helpFile() {
        QFile file(":/winhelp/winhelp.qch");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // QVERIFY leaves only the function it stands in, so after a failed open the caller still runs
    // on, with the test marked as failed. The file is closed when `file` goes out of scope, so a
    // caller can open it again straight away.
    static void write(const QString& path, const QByteArray& content) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Counts only windows on screen. One got from windowFor alone is not in the list until
    // something shows it, and after a contents call it is missing until the event loop has run.
    static QList<HelpWindow*> helpWindows() {
        QList<HelpWindow*> windows;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<HelpWindow*>(w); window && window->isVisible()) {
                windows << window;
            }
        }
        return windows;
    }

    // Opens the fixture file and returns its window.
    static HelpWindow* open(Viewer& viewer) { return viewer.windowFor("KUBOS~SU.HLP", nullptr); }

    // The title of the page loaded in the browser, not that of the window, which puts the file's
    // title in front of it.
    static QString shownTitle(HelpWindow* window) { return window->browser()->documentTitle(); }

    // What the event loop does next after a call to the viewer: the window comes up.
    static void settle() { QCoreApplication::sendPostedEvents(); }

    // Once the window's table of contents is known, the file's digest is written.
    static bool contentsKnown(const HelpWindow* window) {
        // The contents are an optional that may still be empty after the window opens, so tests
        // poll this with QTRY_VERIFY where the file is read for the first time.
        return window->collection().contents().has_value();
    }

  private slots:
    void initTestCase() {
        // Must come before the first viewer opens a file, since what the viewer keeps goes below
        // this folder, not in the cache of the user running the tests.
        qputenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit());
        dialogs::setDefault(&boxes_);
        const QByteArray content = helpFile();
        QVERIFY(content.size() > 1000);
        // As on the installation disk: the file's letter case differs from the program's.
        write(folder_.filePath("Kubos~su.hlp"), content);
    }
    // Qt Test calls this before each test and before each data row, so a count of boxes covers
    // that row alone.
    void init() { boxes_.shown.clear(); }

    // The viewer keeps a help file ready in the cache, with where it was opened from; once
    // the file is gone (un-installed), the next help file opened tidies what was kept of it.
    void cacheOfARemovedHelpFileGoes() {
        QTemporaryDir cacheHome;
        QTemporaryDir installed;
        // Put back at the end, so that later tests use the shared cache again and not this test's
        // folder, which goes when the test returns.
        const QByteArray keptHome = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", cacheHome.path().toLocal8Bit());
        write(installed.filePath("Kubos~su.hlp"), helpFile());
        {
            // Another help file than help on help, whose copy the viewer keeps anyway.
            auto db = QSqlDatabase::addDatabase("QSQLITE", "variant");
            // The help file is an SQLite database. Setting its user_version changes a field in the
            // header and leaves the tables alone, so the copy differs in content from help on help
            // yet still opens as a help file.
            db.setDatabaseName(installed.filePath("Kubos~su.hlp"));
            QVERIFY(db.open());
            db.exec("PRAGMA user_version = 21");
            db.close();
        }
        // Stands after the block because Qt wants no QSqlDatabase object of a connection left when
        // the connection is removed; `db` is gone by here.
        QSqlDatabase::removeDatabase("variant");
        const QDir cache(cacheHome.filePath("winhelp/help"));
        // A lambda because the folder is listed twice: with the help file installed, and after it
        // has been removed and another file opened.
        const auto kept = [&] {
            return cache.entryList({"*.qch", "*.qhc", "*.sources", "*.digest"});
        };
        {
            Viewer viewer(installed.path());
            QVERIFY(viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_CONTENTS, quint32{0}));
            settle();
            // Without this wait the window could be deleted before the digest is written, and the
            // count of four kept files below would come up short.
            QTRY_VERIFY(contentsKnown(helpWindows().constFirst()));
            // The viewer holds its windows by QPointer, which turns null here, so its destructor
            // then deletes nothing a second time.
            qDeleteAll(helpWindows());
        }
        const QStringList withIt = kept();
        QCOMPARE(withIt.size(), 4);
        QFile sources(cache.filePath(cache.entryList({"*.sources"}).constFirst()));
        QVERIFY(sources.open(QIODevice::ReadOnly));
        // The sources file holds the absolute path of the help file, one line ended by a newline.
        // The path has the letter case of the disk, not that of the name passed to WinHelp.
        QCOMPARE(QString::fromUtf8(sources.readAll()),
                 QFileInfo(installed.filePath("Kubos~su.hlp")).absoluteFilePath() + "\n");
        QVERIFY(QFile::remove(installed.filePath("Kubos~su.hlp")));
        {
            Viewer viewer(installed.path());
            // Help on help is opened from the built-in resource without a search of the folder, so
            // the removed file is not missed and no refusal gets in the way of the tidying.
            QVERIFY(viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_HELPONHELP, quint32{0}));
            settle();
            QTRY_VERIFY(contentsKnown(helpWindows().constFirst()));
            qDeleteAll(helpWindows());
        }
        qputenv("XDG_CACHE_HOME", keptHome);
        const QStringList after = kept();
        QCOMPARE(after.size(), 4);  // help on help's
        // The count alone could be met by the old files, so each old name must be gone too.
        for (const QString& name : withIt) {
            QVERIFY2(!after.contains(name), qPrintable(name));
            // The hidden entry beside a kept file has to go as well. Its name is a dot and the
            // file name without its last suffix: "abc.qhc" gives ".abc".
            QVERIFY(!cache.exists("." + QFileInfo(name).completeBaseName()));
        }
    }

    // The first window of a file reads it through the help engine and keeps a digest; a
    // later one shows its topic, pictures and contents from the digest, in its first
    // drawing, and opens the engine only for the index (or the search). A damaged digest is
    // read afresh from the file.
    void aFileOpenedBeforeShowsFromItsDigest() {
        QTemporaryDir cacheHome;
        const QByteArray keptHome = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", cacheHome.path().toLocal8Bit());
        // Used twice, on an empty cache and again after the digest is damaged; both times the
        // window must have gone to the engine.
        const auto firstOpen = [this] {
            Viewer viewer(folder_.path());
            // The window is declared after the viewer and so is destroyed first. The viewer's
            // pointer to it is null by then, and the window is not deleted twice.
            std::unique_ptr<HelpWindow> window(open(viewer));
            QVERIFY(window->collection().engineOpen());
            QTRY_VERIFY(contentsKnown(window.get()));
            QVERIFY(window->findChild<winhelp::ContentsTree*>()->topLevelItemCount() > 0);
        };
        firstOpen();
        // Declared outside the block so that the contents read from the first digest can be
        // compared with those from the digest written after the damage.
        QList<winhelp::ContentsEntry> known;
        {
            Viewer viewer(folder_.path());
            // A jump presents its window within the call, so helpWindows finds it on the next line
            // without settle.
            QVERIFY(viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_CONTEXT, quint32{5}));
            std::unique_ptr<HelpWindow> window(helpWindows().constFirst());
            QCOMPARE(shownTitle(window.get()), QString("Going back and forward"));
            const QImage picture = window->browser()
                                       ->document()
                                       ->resource(QTextDocument::ImageResource, QUrl("arrows.png"))
                                       .value<QImage>();
            // A picture that could not be loaded would convert to a null QImage of size 0 by 0, so
            // the size also proves that it was found.
            QCOMPARE(picture.size(), QSize(120, 32));
            // A jump by a context string that the context map does not name.
            QVERIFY(viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_COMMAND,
                                   QString(R"(JumpID("","USING_Search"))")));
            QCOMPARE(shownTitle(window.get()), QString("Searching the text of all topics"));
            // Checked after both a jump by number and one by name, and before showIndex, which is
            // expected to open the engine.
            QVERIFY(!window->collection().engineOpen());
            // Plain QVERIFY, not QTRY_VERIFY: from a digest the contents must be there without
            // waiting.
            QVERIFY(contentsKnown(window.get()));
            known = *window->collection().contents();
            auto* tree = window->findChild<winhelp::ContentsTree*>();
            QCOMPARE(tree->topLevelItemCount(), int(known.size()));
            QCOMPARE(tree->topLevelItem(0)->text(0), known.constFirst().title);
            QCOMPARE(tree->topLevelItem(0)->childCount(), int(known.constFirst().children.size()));
            QVERIFY(tree->topLevelItem(0)->isExpanded());
            // An entry given Enter (or double-clicked) opens its topic.
            tree->setCurrentItem(tree->topLevelItem(0)->child(0));
            QTest::keyClick(tree, Qt::Key_Return);
            QCOMPARE(window->browser()->source(), known.constFirst().children.constFirst().url);
            window->showIndex(QString());
            QVERIFY(window->collection().engineOpen());
            // The engine is open at once, but its index is filled in later, so the rows have to be
            // waited for.
            QTRY_VERIFY(window->indexList()->model()->rowCount() > 5);
        }
        const QDir cache(cacheHome.filePath("winhelp/help"));
        const QString digest = cache.filePath(cache.entryList({"*.digest"}).constFirst());
        // Leaves the first half of the digest, so the file is still there and begins as before:
        // 1001 bytes would become 500.
        QVERIFY(QFile::resize(digest, QFileInfo(digest).size() / 2));
        firstOpen();
        {
            Viewer viewer(folder_.path());
            std::unique_ptr<HelpWindow> window(open(viewer));
            // The engine staying closed shows that the run before wrote a whole digest again in
            // place of the cut one.
            QVERIFY(!window->collection().engineOpen());
            QCOMPARE(*window->collection().contents(), known);
        }
        qputenv("XDG_CACHE_HOME", keptHome);
        // A damaged digest is mended without a word to the user.
        QVERIFY(boxes_.shown.empty());
    }

    void contentsOpensOneWindowPerFile() {
        Viewer viewer(folder_.path());
        QVERIFY(viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_CONTENTS, quint32{0}));
        // The other letter case leads to the same file on disk. Windows are kept by the absolute
        // path that was found, not by the name asked for, so this call reuses the first window.
        QVERIFY(viewer.WinHelp(nullptr, "kubos~su.hlp", winhelp::HELP_CONTENTS, quint32{0}));
        // HELP_CONTENTS only asks for the window to be presented soon; until posted events are
        // handled, helpWindows would not list it.
        settle();
        QCOMPARE(helpWindows().size(), 1);
        HelpWindow* window = helpWindows().constFirst();
        QCOMPARE(shownTitle(window), QString("How to Use Help"));
        // The first part is the file's title and the second the topic's. They are alike here
        // because the first topic has the same title as the file.
        QCOMPARE(window->windowTitle(), QString("How to Use Help - How to Use Help"));
        QCOMPARE(window->tabs()->currentIndex(), 0);
        QVERIFY(window->width() >= 600 && window->height() >= 400);
        QVERIFY(boxes_.shown.empty());
    }

    // The help engine reads its index and contents on threads of its own; windows closed
    // while those still ran corrupted the heap, which crashed some runs of this test.
    void windowsClosedAsSoonAsOpenedLeaveTheHeapWhole() {
        // Whether a thread is still running when its window goes is a matter of timing, hence the
        // many rounds. Nothing waits for the contents: the viewer's destructor deletes the window
        // right after settle.
        for (int round = 0; round < 400; ++round) {
            Viewer viewer(folder_.path());
            HelpWindow* window = open(viewer);
            QVERIFY(window);
            window->showContents();
            settle();
        }
    }

    void contextNumbersAndJumpsOpenTheirTopic_data() {
        // The column types must be exactly those that QFETCH asks for, which is why the commands
        // are converted to unsigned in the rows.
        QTest::addColumn<unsigned>("command");
        QTest::addColumn<winhelp::Data>("data");
        QTest::addColumn<QString>("title");  // empty: refused with one box
        QTest::newRow("number") << unsigned(winhelp::HELP_CONTEXT) << winhelp::Data{quint32{3}}
                                << "Finding a topic in the index";
        QTest::newRow("unknown number")
            << unsigned(winhelp::HELP_CONTEXT) << winhelp::Data{quint32{999}} << "";
        // Data holds a QString here, so WinHelp finds no quint32 in it and refuses, with "?" in
        // place of the number. The text "3" is not converted, though topic 3 exists.
        QTest::newRow("number given as text")
            << unsigned(winhelp::HELP_CONTEXT) << winhelp::Data{QString("3")} << "";
        QTest::newRow("jump, any letter case")
            << unsigned(winhelp::HELP_COMMAND)
            << winhelp::Data{QString(R"(JumpID("","USING_Search"))")}
            << "Searching the text of all topics";
        QTest::newRow("jump to an unknown topic")
            << unsigned(winhelp::HELP_COMMAND) << winhelp::Data{QString(R"(JumpID("","nowhere"))")}
            << "";
        // The topic name is one this file does have; the jump is refused because it names another
        // file.
        QTest::newRow("jump into another file")
            << unsigned(winhelp::HELP_COMMAND)
            << winhelp::Data{QString(R"(JumpID("other.hlp","using_search"))")} << "";
        // Matches no case in WinHelp, so it ends in the default branch, which refuses the command
        // by its number.
        QTest::newRow("unknown command") << 9u << winhelp::Data{quint32{0}} << "";
    }
    void contextNumbersAndJumpsOpenTheirTopic() {
        QFETCH(unsigned, command);
        QFETCH(winhelp::Data, data);
        QFETCH(QString, title);
        Viewer viewer(folder_.path());
        HelpWindow* window = open(viewer);
        QVERIFY(window);
        // Gives the window a known page first, so that a refused command can be seen to leave it
        // where it was.
        window->showContents();
        const bool shown = viewer.WinHelp(nullptr, "KUBOS~SU.HLP", command, data);
        settle();
        QCOMPARE(shown, !title.isEmpty());
        if (shown) {
            QCOMPARE(shownTitle(window), title);
            QVERIFY(boxes_.shown.empty());
        } else {
            QCOMPARE(shownTitle(window), QString("How to Use Help"));
            // One box exactly: a refusal must be neither silent nor reported twice.
            QCOMPARE(boxes_.shown.size(), 1u);
            QCOMPARE(boxes_.shown[0].kind, dialogs::Kind::Error);
        }
    }

    void partialKeyOpensTheIndex() {
        Viewer viewer(folder_.path());
        // An empty key still opens the index. The window is presented within the call, so no
        // settle is needed before looking for it.
        QVERIFY(viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_PARTIALKEY, QString()));
        HelpWindow* window = helpWindows().constFirst();
        QCOMPARE(window->tabs()->currentWidget(), window->indexKey()->parentWidget());
        QVERIFY(window->indexKey()->text().isEmpty());

        // Typing narrows the list to the words that begin with what was typed.
        QAbstractItemModel* words = window->indexList()->model();
        QTRY_VERIFY(words->rowCount() > 5);
        for (int row = 0; row < words->rowCount(); ++row) {
            QVERIFY(!words->index(row, 0).data().toString().isEmpty());
        }
        QTest::keyClicks(window->indexKey(), "for");
        // A word inside an entry counts too, not just the entry's beginning, which is why the
        // second one matches.
        QTRY_COMPARE(words->rowCount(), 2);  // "forward" and "phrase, searching for"
        QCOMPARE(words->index(0, 0).data().toString(), QString("forward"));
        // The first match is made current without a key press, so Enter in the text field opens
        // "forward".
        QCOMPARE(window->indexList()->currentIndex().row(), 0);
        QTest::keyClick(window->indexKey(), Qt::Key_Return);
        QCOMPARE(shownTitle(window), QString("Going back and forward"));
    }

    void backAndForwardRetraceTheTopics() {
        Viewer viewer(folder_.path());
        HelpWindow* window = open(viewer);
        window->showContents();
        QVERIFY(viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_CONTEXT, quint32{5}));
        // The history holds two topics, the contents and then number 5, so one step back must land
        // on the contents.
        window->browser()->backward();
        QCOMPARE(shownTitle(window), QString("How to Use Help"));
        window->browser()->forward();
        QCOMPARE(shownTitle(window), QString("Going back and forward"));
        // The topic's picture comes out of the help file too.
        const QImage picture = window->browser()
                                   ->document()
                                   ->resource(QTextDocument::ImageResource, QUrl("arrows.png"))
                                   .value<QImage>();
        QCOMPARE(picture.size(), QSize(120, 32));
    }

    // F1 while the help window is minimised brings it back, at the new topic, in front.
    void aMinimisedWindowComesBackAtTheNewTopic() {
        Viewer viewer(folder_.path());
        QVERIFY(viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_CONTEXT, quint32{3}));
        // Gives back the window that the jump opened, since the same path is still in the viewer's
        // table.
        HelpWindow* window = open(viewer);
        // The window has to be really on screen before it is minimised; otherwise the test would
        // not be about a window coming back.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        QVERIFY(viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_CONTEXT, quint32{5}));
        // The window system carries out changes of state in its own time, so this and the check
        // for the active window are polled.
        QTRY_VERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
        QCOMPARE(shownTitle(window), QString("Going back and forward"));
        QTRY_VERIFY(window->isActiveWindow());
    }

    // A topic opened from the program: the contents, then a jump, in one go.
    void aJumpOverTheContentsShowsTheTopicWithTheContentsBehindIt() {
        Viewer viewer(folder_.path());
        QVERIFY(viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_CONTENTS, quint32{0}));
        // Follows with no turn of the event loop in between, so the window is still waiting to
        // come up when the jump arrives.
        QVERIFY(viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_COMMAND,
                               QString(R"(JumpID("","using_search"))")));
        settle();
        QCOMPARE(helpWindows().size(), 1);
        HelpWindow* window = helpWindows().constFirst();
        QCOMPARE(window->windowTitle(),
                 QString("How to Use Help - Searching the text of all topics"));
        QCOMPARE(window->tabs()->currentIndex(), 0);

        QAction* back = window->findChild<QAction*>("back");
        // The contents must be in the history even though the jump replaced them before the event
        // loop ran.
        QVERIFY(back->isEnabled());
        back->trigger();
        QCOMPARE(window->windowTitle(), QString("How to Use Help - How to Use Help"));
        // One step back uses up the history: the contents were entered once, with no empty page
        // before them.
        QVERIFY(!back->isEnabled());
        window->findChild<QAction*>("forward")->trigger();
        QCOMPARE(shownTitle(window), QString("Searching the text of all topics"));
    }

    // The contents asked for, then a jump refused: the window is up behind the message.
    void aRefusedJumpOverTheContentsLeavesTheContentsUp() {
        Viewer viewer(folder_.path());
        QVERIFY(viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_CONTENTS, quint32{0}));
        QVERIFY(!viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_COMMAND,
                                QString(R"(JumpID("","nowhere"))")));
        // There is deliberately no settle before this. The refusal itself must bring up the
        // waiting window, or the message would stand over nothing.
        QCOMPARE(helpWindows().size(), 1);
        QCOMPARE(shownTitle(helpWindows().constFirst()), QString("How to Use Help"));
        QCOMPARE(boxes_.shown.size(), 1u);
    }

    void fullTextSearchFindsAPhrase() {
        Viewer viewer(folder_.path());
        HelpWindow* window = open(viewer);
        // Made before the window is shown, so that the end of the indexing cannot pass unseen.
        QSignalSpy indexed(window->searchEngine(), &QHelpSearchEngine::indexingFinished);
        // The index is brought up to date once the window is on screen.
        window->show();
        QVERIFY(indexed.wait(20000));
        QSignalSpy found(window->searchEngine(), &QHelpSearchEngine::searchingFinished);
        // The inner quotes make it a search for the two words side by side, not for pages that
        // have both somewhere.
        window->searchEngine()->search(R"("alphabetical order")");
        QVERIFY(found.wait(20000));
        // The signal's argument is the number of hits.
        QCOMPARE(found.constFirst().constFirst().toInt(), 1);
        const auto results = window->searchEngine()->searchResults(0, 1);
        QCOMPARE(results.constFirst().title(), QString("Finding a topic in the index"));
    }

    void helpOnHelpNeedsNoFile() {
        // The temporary folder is deleted at the end of this statement, so the viewer is given a
        // path that no longer exists. Help on help must open all the same.
        Viewer viewer(QTemporaryDir().path());
        QVERIFY(viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_HELPONHELP, quint32{0}));
        settle();
        QCOMPARE(shownTitle(helpWindows().constFirst()), QString("How to Use Help"));
        QVERIFY(boxes_.shown.empty());
    }

    void aFileThatIsMissingOrNoHelpFileIsRefused_data() {
        QTest::addColumn<QByteArray>("content");  // empty name: no file at all
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("message");
        const QString notHelp = "The file KUBOS~SU.HLP is not a help file, or it is damaged.";
        // Content is empty in this row and the next; the empty file name is what tells "no file"
        // from "a file of no bytes".
        QTest::newRow("missing") << QByteArray() << ""
                                 << "Cannot find the help file KUBOS~SU.HLP.";
        QTest::newRow("empty") << QByteArray() << "KUBOS~SU.HLP" << notHelp;
        // The file on disk has a lower-case name, but the message gives the name as the program
        // asked for it.
        QTest::newRow("garbage") << QByteArray(5000, 'x') << "kubos~su.hlp" << notHelp;
        // Begins like a real help file and then breaks off, so looking at the first bytes alone
        // would not be enough to refuse it.
        QTest::newRow("truncated") << helpFile().left(2048) << "KUBOS~SU.HLP" << notHelp;
    }
    void aFileThatIsMissingOrNoHelpFileIsRefused() {
        QFETCH(QByteArray, content);
        QFETCH(QString, fileName);
        QFETCH(QString, message);
        QTemporaryDir folder;
        if (!fileName.isEmpty()) {
            write(folder.filePath(fileName), content);
        }
        Viewer viewer(folder.path());
        // The file is refused before WinHelp looks at the command, so both commands must give the
        // same single message.
        for (unsigned command : {winhelp::HELP_CONTENTS, winhelp::HELP_CONTEXT}) {
            boxes_.shown.clear();
            QVERIFY(!viewer.WinHelp(nullptr, "KUBOS~SU.HLP", command, quint32{0}));
            QCOMPARE(boxes_.texts(), QStringList{message});
        }
        // Lets anything already posted happen first, so that a window due to come up late would be
        // caught by the next check.
        settle();
        QVERIFY(helpWindows().isEmpty());
    }

    void anUnreadableFileIsRefused() {
        const std::string why = ordinary_user::run(
            [this] {
                QTemporaryDir folder;
                const QString path = folder.filePath("KUBOS~SU.HLP");
                write(path, helpFile());
                QFile::setPermissions(path, QFileDevice::WriteOwner);
                // Root can read a file whatever its permissions, and then the refusal could not be
                // tested. This makes sure that the file really is closed to whoever runs the test.
                QVERIFY2(!QFile(path).open(QIODevice::ReadOnly), "the file is still readable");
                Viewer viewer(folder.path());
                boxes_.shown.clear();
                QVERIFY(
                    !viewer.WinHelp(nullptr, "KUBOS~SU.HLP", winhelp::HELP_CONTENTS, quint32{0}));
                QCOMPARE(boxes_.shown.size(), 1u);
                QVERIFY(
                    boxes_.shown[0].text.startsWith("The help file KUBOS~SU.HLP cannot be read"));
            },
            QTest::currentTestFailed);
        // The checks in the function above return only from that function, so its outcome comes
        // back as text, which is empty when all went well.
        QVERIFY2(why.empty(), why.c_str());
    }

    // The contents list is drawn again when its window gains the focus only where the palette
    // gives a window with the focus other colours: a selection must then change colour.
    void theContentsRedrawOnActivationOnlyWhereColoursDiffer_data() {
        QTest::addColumn<bool>("coloursDiffer");
        QTest::newRow("same colours") << false;
        QTest::newRow("other colours") << true;
    }

    void theContentsRedrawOnActivationOnlyWhereColoursDiffer() {
        QFETCH(bool, coloursDiffer);
        winhelp::ContentsTree tree;
        QPalette palette = tree.palette();
        // Palettes differ between desktops. Copying each active brush to the inactive group gives
        // a start where focus changes no colour at all.
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = QPalette::ColorRole(role);
            palette.setBrush(QPalette::Inactive, colourRole,
                             palette.brush(QPalette::Active, colourRole));
        }
        if (coloursDiffer) {
            // One differing role is enough, and this is the one that selections are drawn in.
            palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::darkGray);
        }
        tree.setPalette(palette);
        tree.fill({{"Topic", QUrl("qthelp://kubos/doc/topic.html"), {}}});
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));

        struct PaintCounter : QObject {
            int paints = 0;
            // Returning false lets the event go on to the viewport, so painting is counted but not
            // prevented.
            bool eventFilter(QObject*, QEvent* event) override {
                paints += event->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        } counter;
        // Whatever the first showing still has to draw is drawn before counting.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        tree.viewport()->installEventFilter(&counter);
        // The events are sent straight to the viewport, so the result does not depend on a window
        // manager moving the focus.
        for (const QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
            QEvent event(type);
            QCoreApplication::sendEvent(tree.viewport(), &event);
        }
        // A redraw asked for by an update is painted only when the event loop runs, so it must run
        // before the count is read.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // With the same colours the count must be 0; with others one paint or more will do, as Qt
        // may join several updates into one.
        QCOMPARE(counter.paints > 0, coloursDiffer);
    }

    void everyControlHasAnAccessibleName() {
        Viewer viewer(folder_.path());
        HelpWindow* window = open(viewer);
        window->show();
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Takes only controls that can have the focus and are not hidden inside the window,
            // such as those on a tab page that is not in front. Scroll bars and tab bars are left
            // out.
            if (w->isVisibleTo(window) && w->focusPolicy() != Qt::NoFocus &&
                !w->inherits("QScrollBar") && !w->inherits("QTabBar")) {
                QVERIFY2(!w->accessibleName().isEmpty(), w->metaObject()->className());
            }
        }
    }
};

// Makes the application object and runs the private slots as tests. The include after it is needed
// because a class with Q_OBJECT in a .cpp file has its moc code compiled into that same file.
QTEST_MAIN(ViewerTest)
#include "viewer_test.moc"
