// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell.h"

#include "dialogs.h"
#include "document_opener.h"
#include "dos.h"

#include <QApplication>
#include <QMetaObject>

#include <filesystem>

namespace shell {
namespace fs = std::filesystem;

namespace {

// Answers old Windows calls with Qt and the DOS drive layer. ShellExecute turns DOS paths into
// host paths, checks them and hands the result to OpenHostDocument, which picks between the opener
// set by setOpener and the desktop one. The reported version, the opener and the last quit code
// are process-wide state that stays until it is set again, so a test that changes the first two
// has to put them back.
int reportedMajor = 3;
int reportedMinor = 10;
Opener customOpener;
std::optional<int> quitCode;

bool openWithDesktop(const QString& hostFile, const QString& hostFolder) {
    // Opened, or shown here, or the user told why not: always under way.
    DocumentOpener::open(hostFile, hostFolder, dialogs::defaultDialogs());
    return true;
}

}  // namespace

QString GetModuleFileName(const QString& productFileName) {
    const auto& drives = dos::defaultDos().drives();
    const auto folder = drives.toDos(drives.locate(dos::executableFolder()));
    if (!folder) {
        return {};
    }
    QString path = QString::fromStdString(*folder);
    // The separator is added only where the folder text lacks one, so a drive's root gives
    // "A:\Setup.exe" with a single backslash.
    if (!path.endsWith(QLatin1Char('\\'))) {
        path += QLatin1Char('\\');
    }
    return path + productFileName;
}

quint32 GetVersion() {
    constexpr quint32 dosVersion = 0x0500;
    // Masking keeps each number inside its own byte: 3.10 with DOS 5.0 gives 0x05000A03.
    return (dosVersion << 16) | (static_cast<quint32>(reportedMinor & 0xff) << 8) |
           static_cast<quint32>(reportedMajor & 0xff);
}

void setVersion(int major, int minor) {
    reportedMajor = major;
    reportedMinor = minor;
}

void setOpener(Opener opener) {
    customOpener = std::move(opener);
}

int ShellExecute(QWidget* /*owner*/, const QString& operation, const QString& file,
                 const QString& /*parameters*/, const QString& directory, int /*showCommand*/) {
    if (!operation.isEmpty() &&
        operation.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0) {
        return SE_NOASSOC;
    }
    auto& system = dos::defaultDos();
    fs::path hostFile;
    fs::path hostFolder;
    try {
        hostFile = system.toHost(file.toStdString());
        hostFolder =
            directory.isEmpty() ? hostFile.parent_path() : system.toHost(directory.toStdString());
    } catch (const dos::DosError&) {
        return SE_PATH_NOT_FOUND;
    }
    // With an error code, a folder that cannot be queried counts as missing instead of throwing
    // out of this call.
    std::error_code ec;
    if (!fs::is_directory(hostFolder, ec)) {
        return SE_PATH_NOT_FOUND;
    }
    if (!system.FileExists(file.toStdString())) {
        // The parent folder decides which error it is: a missing name in an existing folder is
        // SE_FILE_NOT_FOUND, a missing folder SE_PATH_NOT_FOUND.
        return fs::is_directory(hostFile.parent_path(), ec) ? SE_FILE_NOT_FOUND : SE_PATH_NOT_FOUND;
    }
    return OpenHostDocument(QString::fromStdString(hostFile.string()),
                            QString::fromStdString(hostFolder.string()))
               ? SE_SUCCESS
               : SE_OUT_OF_MEMORY;
}

bool OpenHostDocument(const QString& hostFile, const QString& hostFolder) {
    // A copy is called, so an opener that itself calls setOpener does not destroy the function
    // that is running.
    const auto open = customOpener ? customOpener : Opener(openWithDesktop);
    return open(hostFile, hostFolder);
}

void PostQuitMessage(int exitCode) {
    // Recorded at once, so quitRequested answers before the queued exit has run.
    quitCode = exitCode;
    // Queued, so the handler that asks runs to its end first.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [exitCode] { QCoreApplication::exit(exitCode); },
        Qt::QueuedConnection);
}

std::optional<int> quitRequested() {
    return quitCode;
}

void ProcessPendingEvents(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void MessageBeep(unsigned /*type*/) {
    QApplication::beep();
}

}  // namespace shell
