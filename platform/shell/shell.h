// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class QWidget;

// The Windows functions the programs call, in their old shapes.
namespace shell {

// The running program's full DOS path: its executable's folder through the drive table, then
// "\" and productFileName ("A:\Setup.exe" when started from the installation disk folder).
// The folder is located on the drives by DriveTable::locate.
// Empty when the folder lies on no drive.
QString GetModuleFileName(const QString& productFileName);

// The platform version in the old layout: low byte major, next byte minor version (Windows
// 3.10 is 0x0A03), high word the DOS version (5.0 is 0x0500).
quint32 GetVersion();
// Makes GetVersion report another Windows version (tests: an older platform).
void setVersion(int major, int minor);

// Show commands ShellExecute accepts.
enum ShowCommand : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOW = 5 };

// ShellExecute results: above 32 means the document was handed to its program.
enum ShellResult : int {
    SE_OUT_OF_MEMORY = 0,
    SE_FILE_NOT_FOUND = 2,
    SE_PATH_NOT_FOUND = 3,
    SE_ACCESS_DENIED = 5,
    SE_NOASSOC = 31,
    SE_SUCCESS = 33,
};

// Starts the program that opens hostFile in hostFolder; false when it could not be started.
using Opener = std::function<bool(const QString& hostFile, const QString& hostFolder)>;
// Replaces the opener (default: DocumentOpener, which shows the document itself where the
// desktop has no program for it); tests record instead. Empty restores it.
void setOpener(Opener opener);

// Opens file (a DOS path) with its associated program, in working folder directory (a DOS
// path; empty means the file's folder). operation empty or "open"; parameters are not passed
// to a document. Returns SE_SUCCESS, SE_FILE_NOT_FOUND (no such file), SE_PATH_NOT_FOUND
// (bad path or folder), SE_NOASSOC (unknown operation) or SE_OUT_OF_MEMORY (not started).
int ShellExecute(QWidget* owner, const QString& operation, const QString& file,
                 const QString& parameters, const QString& directory, int showCommand);

// Opens hostFile, a file of the host that may lie on no drive, with the opener ShellExecute
// uses, in hostFolder. False when it could not be started.
bool OpenHostDocument(const QString& hostFile, const QString& hostFolder);

// Asks the program to end with exitCode once the current handler has returned to the event
// loop (QCoreApplication::exit, queued).
void PostQuitMessage(int exitCode);
// The exit code of the last quit request of this run, if any.
std::optional<int> quitRequested();

// Handles all pending events, rounds times in a row.
void ProcessPendingEvents(int rounds);

// The platform's default beep.
void MessageBeep(unsigned type = 0);

}  // namespace shell
