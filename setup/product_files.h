// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "file_copy.h"

#include <QString>

#include <array>
#include <cstdint>

namespace dos {
class Dos;
}

// The eight product files, on the disk and in the installed directory, and the work on them.
namespace setup {

// In copy order; the same name on the disk and in the target directory.
inline constexpr std::array<const char*, 8> ProductFiles{
    "Setup.exe", "Kubos~su.hlp", "Mhdc200.vbx", "Readme.txt",
    "Gauge.vbx", "Mhrun300.dll", "Bivbx11.dll", "Kubos.exe",
};

// The read-me notes among them.
inline constexpr char kNotesFile[] = "Readme.txt";

// The trainer's learner file, removed by the un-install beside the product files.
inline constexpr char kLearnerFile[] = "kubos.cfg";
// The learner's run history, which the trainer keeps beside the learner file, with what
// SQLite leaves beside it when the trainer is cut off while writing.
inline constexpr std::array<const char*, 4> HistoryFiles{"kubos.hst", "kubos.hst-journal",
                                                         "kubos.hst-wal", "kubos.hst-shm"};

// directory + "\" + name.
QString pathIn(const QString& directory, const QString& name);

// Copies source directory\source name beside target directory\target name, each text cut
// to 63 characters, into `staged`, which puts the copies in place once all are made; never
// into an installation disk. Returns kCopied, kSourceNotOpened, kTargetNotCreated or an
// error code.
int CopyProductFile(dos::Dos& dos, CopyProgress& progress, StagedFiles& staged,
                    const QString& sourceName, const QString& targetName, const QString& sourceDir,
                    const QString& targetDir);

// As CopyProductFile, from the host file `from` in place of the disk's file: the read-me
// notes in the user's language, which setup carries.
int CopyProductFileFrom(dos::Dos& dos, CopyProgress& progress, StagedFiles& staged,
                        const std::filesystem::path& from, const QString& targetName,
                        const QString& targetDir);

// True when any product file is in `directory`.
bool holdsProductFiles(const dos::Dos& dos, const QString& directory);

// True when `directory` is an installation disk that holds more than a disk does (the eight
// files and the label): a learner file, say. Its label was most likely copied over an
// installed folder, which then cannot be un-installed until the label goes.
bool diskHoldsMore(const dos::Dos& dos, const QString& directory);

// Sum of the sizes of the product files in `sourceDir`, each opened for reading. Throws
// dos::DosError for a file that cannot be opened ("File not found", "File access denied").
std::int64_t requiredSpace(const dos::Dos& dos, const QString& sourceDir);

// Why a directory cannot take (or give up) the product files.
enum class TargetProblem {
    None,
    InstallationDisk,  // the folder is an installation disk: never written into or emptied
    NotUtf8,           // its host path is not UTF-8 text, which menus and the trainer need
    Percent,           // its host path holds '%', which desktop entries cannot carry
};

// The problem of the folder `target` names, if any; '%' only matters forMenus. A path that
// names no drive has none here.
TargetProblem checkTargetFolder(const dos::Dos& dos, const QString& target, bool forMenus);

// What the un-install could not remove.
struct Removal {
    int missing = 0;  // product files not found, skipped by the user
    int failed = 0;   // product files found but not deleted
    bool learnerFileLeft = false;
    // Product files removed, as the count shown to the user.
    int Removed() const { return static_cast<int>(ProductFiles.size()) - missing - failed; }
};

// The un-install is complete when nothing the user asked to remove is left behind: no
// product file or learner file that could not be deleted, no directory whose removal failed,
// and the group deletion accepted. Skipped files were not there, and a directory the user
// chose to keep was not asked for.
bool uninstallComplete(const Removal& removal, bool directoryLeft, bool groupDeleted);

// Deletes what a save of the trainer cut off between its temporary file and the rename left
// beside the learner file: "kubos.cfg." and six letters or digits, holding a name and PIN.
// False when one of them could not be deleted.
bool removeLearnerTemporaries(dos::Dos& dos, const QString& directory);

// Deletes the file at a DOS path; a link is removed itself, never what it points to, and a
// file of an installation disk never. False when nothing was deleted.
bool deleteInstalledFile(dos::Dos& dos, const QString& path);

}  // namespace setup
