// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell.h"
#include "dos.h"
#include "text_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>

namespace fs = std::filesystem;

// Runs the shell functions against temporary folders mapped as DOS drives, with a recording opener
// in place of the desktop where the results alone matter. The default Dos, the opener, the
// reported version and PATH are shared by the whole process, so the tests that change them set
// them back at their end for the tests that follow. The quit and event tests rely on queued calls,
// which run only once an event loop or ProcessPendingEvents gets to them.
class ShellTest : public QObject {
    Q_OBJECT

    static shell::TextWindow* findChildWindow() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The window belongs to no test object, so it is found among the application's
            // top-level widgets; the visibility check passes over one that is already closed.
            if (auto* text = qobject_cast<shell::TextWindow*>(w); text && text->isVisible()) {
                return text;
            }
        }
        return nullptr;
    }

  private slots:
    void versionLayout() {
        QCOMPARE(shell::GetVersion() & 0xffffu, 0x0A03u);  // 3.10: major low, minor next
        shell::setVersion(3, 0);
        QCOMPARE(shell::GetVersion() & 0xffu, 3u);
        QCOMPARE((shell::GetVersion() >> 8) & 0xffu, 0u);
        shell::setVersion(3, 10);
    }

    void ownPathThroughTheDriveTable() {
        const fs::path folder = dos::executableFolder();
        dos::DriveTable disk;
        disk.map('A', folder);
        dos::Dos onDisk(disk);
        dos::setDefault(&onDisk);
        QCOMPARE(shell::GetModuleFileName(QStringLiteral("Setup.exe")),
                 QStringLiteral("A:\\Setup.exe"));

        dos::DriveTable hard;
        // Mapping the parent folder puts the program one level below the root, so its folder name
        // has to appear between "C:\" and the file name.
        hard.map('C', folder.parent_path());
        dos::Dos onHardDisk(hard);
        dos::setDefault(&onHardDisk);
        QCOMPARE(shell::GetModuleFileName(QStringLiteral("Setup.exe")),
                 QStringLiteral("C:\\") + QString::fromStdString(folder.filename().string()) +
                     QStringLiteral("\\Setup.exe"));

        // A table without drives cannot place the executable's folder, which must give an empty
        // string and not a bare file name.
        dos::Dos nowhere{dos::DriveTable{}};
        dos::setDefault(&nowhere);
        QVERIFY(shell::GetModuleFileName(QStringLiteral("Setup.exe")).isEmpty());
        // The Dos objects are locals of this test, so none of them may remain the default once it
        // returns.
        dos::setDefault(nullptr);
    }

    void shellExecuteResults() {
        QTemporaryDir temp;
        const fs::path root = temp.path().toStdString();
        fs::create_directories(root / "Kubos");
        std::ofstream(root / "README.TXT") << "notes";
        // This file does exist on the host, yet the table below expects SE_FILE_NOT_FOUND for it:
        // FileExists decides, not the host's own file check.
        std::ofstream(root / ".hidden") << "x";
        dos::DriveTable table;
        table.map('A', root);
        dos::Dos system(table);
        dos::setDefault(&system);

        QStringList opened;
        bool starts = true;
        // The lambda refers to locals of this test, so it has to be removed before they go out of
        // scope.
        shell::setOpener([&](const QString& file, const QString& folder) {
            opened << file << folder;
            return starts;
        });
        const QString rootText = QString::fromStdString(root.string());
        QCOMPARE(shell::ShellExecute(nullptr, {}, QStringLiteral("A:\\readme.txt"), {},
                                     QStringLiteral("a:\\kubos"), shell::SW_SHOW),
                 int(shell::SE_SUCCESS));
        // The call used "readme.txt" and "kubos"; the opener must receive the names as they are
        // spelled on the host, file first and working folder second.
        QCOMPARE(opened, (QStringList{rootText + QStringLiteral("/README.TXT"),
                                      rootText + QStringLiteral("/Kubos")}));

        // An empty folder here means the file's own folder. The rows separate a missing file from
        // a missing folder, an unmapped drive and a path that climbs above the drive's root.
        const struct {
            const char* operation;
            const char* file;
            const char* folder;
            int result;
        } cases[] = {
            {"open", "a:\\README.TXT", "", shell::SE_SUCCESS},
            {"", "a:\\missing.txt", "a:", shell::SE_FILE_NOT_FOUND},
            {"", "a:\\.hidden", "a:", shell::SE_FILE_NOT_FOUND},
            {"", "a:\\nowhere\\x.txt", "", shell::SE_PATH_NOT_FOUND},
            {"", "a:\\README.TXT", "a:\\nowhere", shell::SE_PATH_NOT_FOUND},
            {"", "q:\\README.TXT", "a:", shell::SE_PATH_NOT_FOUND},
            {"", "a:\\..\\etc\\passwd", "a:", shell::SE_PATH_NOT_FOUND},
            {"print", "a:\\README.TXT", "a:", shell::SE_NOASSOC},
        };
        for (const auto& test : cases) {
            QCOMPARE(shell::ShellExecute(nullptr, QString::fromLatin1(test.operation),
                                         QString::fromLatin1(test.file), {},
                                         QString::fromLatin1(test.folder), shell::SW_SHOW),
                     test.result);
        }
        // Path checks still pass, so only the opener's false can turn the result into
        // SE_OUT_OF_MEMORY.
        starts = false;
        QCOMPARE(shell::ShellExecute(nullptr, {}, QStringLiteral("a:\\README.TXT"), {}, {}, 5),
                 int(shell::SE_OUT_OF_MEMORY));
        shell::setOpener({});
        dos::setDefault(nullptr);
    }

    // Without an opener set, a document goes to the DocumentOpener: on a machine with no
    // program for text (here: no xdg-open at all) its text is shown.
    void theDefaultOpenerShowsTextWithoutAProgram() {
        QTemporaryDir temp;
        const fs::path root = temp.path().toStdString();
        std::ofstream(root / "README.TXT") << "the notes\n";
        dos::DriveTable table;
        table.map('A', root);
        dos::Dos system(table);
        dos::setDefault(&system);
        const QByteArray path = qgetenv("PATH");
        // The only folder left to search holds nothing but README.TXT, so no desktop program can
        // be found by name.
        qputenv("PATH", temp.path().toLocal8Bit());
        QCOMPARE(shell::ShellExecute(nullptr, {}, QStringLiteral("A:\\README.TXT"), {},
                                     QStringLiteral("a:"), shell::SW_SHOW),
                 int(shell::SE_SUCCESS));
        qputenv("PATH", path);
        shell::TextWindow* window = nullptr;
        // Events are processed while waiting, since the window may appear only after ShellExecute
        // has returned.
        QTRY_VERIFY((window = findChildWindow()) != nullptr);
        QCOMPARE(window->text(), QStringLiteral("the notes\n"));
        window->close();
        dos::setDefault(nullptr);
    }

    void quitWaitsForTheHandler() {
        QEventLoop loop;
        bool handlerFinished = false;
        bool loopRanOn = false;
        QTimer::singleShot(0, [&] {
            shell::PostQuitMessage(3);
            // Still true right after the request because the exit is only queued; a direct exit
            // would already have stopped the loop.
            loopRanOn = loop.isRunning();
            handlerFinished = true;
        });
        // The queued exit ends this local loop too, and its code 3 becomes the result of exec.
        QCOMPARE(loop.exec(), 3);
        QVERIFY(handlerFinished);
        QVERIFY(loopRanOn);
        QCOMPARE(shell::quitRequested(), std::optional<int>(3));
    }

    void pendingEventsAreHandled() {
        int calls = 0;
        QMetaObject::invokeMethod(
            this, [&] { ++calls; }, Qt::QueuedConnection);
        QCOMPARE(calls, 0);
        // Ten rounds must still deliver the one queued call exactly once.
        shell::ProcessPendingEvents(10);
        QCOMPARE(calls, 1);
    }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
