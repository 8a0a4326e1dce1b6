// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document_opener.h"
#include "scripted_dialogs.h"
#include "text_window.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

// Each wait is for a program started by the opener, or a window it shows; a loaded machine
// may take seconds for either. Two such waits still fit the test's time limit.
constexpr int kProcessWait = 30000;

// Where the desktop has a program for a document it opens it; where it has none (xdg-open
// finds no method, or there is no xdg-open) the document is shown here, or the user is told
// why it cannot be.
class DocumentOpenerTest : public QObject {
    Q_OBJECT

    QTemporaryDir temp;
    QByteArray keptPath;
    dialogs::ScriptedDialogs boxes;

    QString path(const QString& name) const { return temp.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // An xdg-open that notes where and with what it ran, and ends with exitCode.
    void desktopOpener(int exitCode) const {
        QDir().mkpath(path(QStringLiteral("bin")));
        write(QStringLiteral("bin/xdg-open"), "#!/bin/sh\n{ pwd; printf '%s\\n' \"$@\"; } >'" +
                                                  path("opened.log").toUtf8() + "'\nexit " +
                                                  QByteArray::number(exitCode) + "\n");
        QFile::setPermissions(path(QStringLiteral("bin/xdg-open")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QStringList opened() const {
        QFile log(path(QStringLiteral("opened.log")));
        if (!log.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Opens name from the temporary folder; done counts the ends.
    QPointer<shell::DocumentOpener> open(const QString& name, int* done) {
        return shell::DocumentOpener::open(path(name), temp.path(), boxes, [done] { ++*done; });
    }

  private slots:
    void initTestCase() {
        keptPath = qgetenv("PATH");
        qputenv("PATH", path(QStringLiteral("bin")).toLocal8Bit());
        write(QStringLiteral("Readme.txt"), "KUBOS \xc3\xa9tude\r\n  Setup.exe  the installer\r\n");
    }

    void cleanupTestCase() { qputenv("PATH", keptPath); }

    void init() {
        boxes.shown.clear();
        QFile::remove(path(QStringLiteral("bin/xdg-open")));
        QFile::remove(path(QStringLiteral("opened.log")));
    }

    void theDesktopsProgramOpensIt() {
        desktopOpener(0);
        int done = 0;
        const auto opener = open(QStringLiteral("Readme.txt"), &done);
        QTRY_COMPARE_WITH_TIMEOUT(done, 1, kProcessWait);
        QCOMPARE(opened(), (QStringList{temp.path(), path(QStringLiteral("Readme.txt"))}));
        QTRY_VERIFY_WITH_TIMEOUT(opener.isNull(), kProcessWait);
        QVERIFY(boxes.shown.empty());
    }

    void withoutAProgramTheTextIsShownHere_data() {
        QTest::addColumn<bool>("xdgOpen");
        QTest::newRow("xdg-open knows no method") << true;
        QTest::newRow("no xdg-open") << false;
    }
    void withoutAProgramTheTextIsShownHere() {
        QFETCH(bool, xdgOpen);
        if (xdgOpen) {
            desktopOpener(3);
        }
        int done = 0;
        const auto opener = open(QStringLiteral("Readme.txt"), &done);
        QTRY_VERIFY_WITH_TIMEOUT(opener && opener->window() != nullptr, kProcessWait);
        shell::TextWindow* window = opener->window();
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), kProcessWait);
        QCOMPARE(window->windowTitle(), QStringLiteral("Readme.txt"));
        QCOMPARE(window->text(),
                 QString::fromUtf8("KUBOS \xc3\xa9tude\n  Setup.exe  the installer\n"));
        QCOMPARE(opened().size(), xdgOpen ? 2 : 0);
        QCOMPARE(done, 0);
        // Closing the window ends it. Esc is the window's shortcut, which takes an active
        // window: a loaded machine may not have made it active yet.
        QVERIFY(QTest::qWaitForWindowActive(window, kProcessWait));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(done, 1, kProcessWait);
        QTRY_VERIFY_WITH_TIMEOUT(opener.isNull(), kProcessWait);
        QVERIFY(boxes.shown.empty());
    }

    void textThatIsNotUtf8IsLatin1() {
        write(QStringLiteral("latin.txt"), "caf\xe9\n");
        QString reason;
        QCOMPARE(shell::readableText(path(QStringLiteral("latin.txt")), &reason),
                 QString::fromUtf8("caf\xc3\xa9\n"));
    }

    // A file that is no text, or cannot be read: a message naming it and why, and no window.
    void whatCannotBeShownIsExplained_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("binary") << QStringLiteral("picture.bmp")
                                << QStringLiteral("it is not a text file");
        QTest::newRow("missing") << QStringLiteral("gone.txt") << QStringLiteral("No such file");
    }
    void whatCannotBeShownIsExplained() {
        QFETCH(QString, name);
        QFETCH(QString, why);
        write(QStringLiteral("picture.bmp"), QByteArray("BM\0\0\x01", 5));
        desktopOpener(3);
        int done = 0;
        const auto opener = open(name, &done);
        QTRY_COMPARE_WITH_TIMEOUT(done, 1, kProcessWait);
        QCOMPARE(boxes.shown.size(), std::size_t{1});
        const QString text = boxes.shown.front().text;
        QVERIFY2(text.startsWith(QStringLiteral("No program on this computer opens ") + name),
                 qPrintable(text));
        QVERIFY2(text.contains(why), qPrintable(text));
        QTRY_VERIFY_WITH_TIMEOUT(opener.isNull(), kProcessWait);
    }
};

QTEST_MAIN(DocumentOpenerTest)
#include "document_opener_test.moc"
