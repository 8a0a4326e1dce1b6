// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dos_error.h"
#include "drive_table.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The DOS file and directory services, on the host file system through a drive table.
//
// DOS paths: "c:\kubos\kubos.exe" (absolute), "c:kubos" (relative to drive C:'s current
// directory), "\kubos" (root of the current drive), "kubos\x.txt" (relative). Each name is
// matched regardless of letter case against what exists; a name that does not exist yet keeps
// the spelling given. "." is skipped and empty names (doubled or trailing backslashes) are
// ignored. A name that is "..", or holds '/', NUL or a control character, is refused with
// "Path not found", so no typed path can leave its drive's folder.
namespace dos {

class Dos {
  public:
    // Current drive and directory: the process's working folder when it lies on a drive,
    // otherwise the root of the lowest mapped drive from C:, else of A:.
    explicit Dos(DriveTable drives);

    const DriveTable& drives() const { return drives_; }

    // The host path a DOS path names. Throws DosError: errInvalidDrive for an unmapped
    // drive, errPathNotFound for a refused name or an empty path.
    std::filesystem::path toHost(std::string_view dosPath) const;

    // A host path as a DOS path (see DriveTable::toDos); nothing when it lies on no drive.
    std::optional<std::string> toDos(const std::filesystem::path& host) const;

    // Upper-case letter of the current drive.
    char currentDrive() const { return current_; }

    // Current directory of drive (0 = current drive, 1 = A:, 2 = B:, ...) as a DOS path
    // ("C:\KUBOS" keeps host spelling: "C:\kubos"; a root is "C:\"). Throws errInvalidDrive.
    std::string GetDir(int drive) const;

    // Makes an existing directory current (and its drive the current drive); the process's
    // working folder follows. Throws DosError (errPathNotFound when it does not exist).
    void ChDir(std::string_view dosPath);
    // Creates one directory; throws DosError (errAccessDenied when it exists, errPathNotFound
    // when its parent does not).
    void MkDir(std::string_view dosPath);
    // Removes an empty directory; throws DosError (errAccessDenied when not empty or the root
    // of a drive,
    // errCurrentDirectory for the current directory of a drive, errPathNotFound when missing).
    void RmDir(std::string_view dosPath);

    // True when a normal file exists there: a regular file whose name does not begin with '.'
    // (such names count as hidden). Never throws; a refused path is simply not a file.
    bool FileExists(std::string_view dosPath) const noexcept;
    // Deletes a file; false when it could not be deleted. Never throws.
    bool DeleteFile(std::string_view dosPath) noexcept;
    // Size of a file in bytes; throws DosError (errFileNotFound, ...).
    std::int64_t FileSizeOf(std::string_view dosPath) const;

    // Free bytes on drive (0 = current drive, 1 = A:, 2 = B:, 3 = C:, ...), the full 64-bit
    // count; -1 for a drive that is not mapped or whose folder cannot be queried.
    std::int64_t DiskFree(int drive) const noexcept;
    // True for a fixed hard disk: a mapped drive C: or later (A: and B: are removable).
    bool IsFixedDrive(int drive) const noexcept;

  private:
    // The drive letter of a drive number (0 = current); nothing for an invalid number.
    std::optional<char> letterOf(int drive) const;
    std::filesystem::path currentDirOf(char letter) const;

    DriveTable drives_;
    char current_ = 'C';
    // Current directory of each drive as a host folder; unset means the drive's root.
    std::array<std::optional<std::filesystem::path>, 26> currentDirs_;
};

// Largest block of memory the programs may take for a buffer, in bytes (always above 0).
std::int64_t MaxAvail() noexcept;

// The instance programs use: drives from the environment, the program's own folder as start
// folder. Tests may replace it with setDefault().
Dos& defaultDos();
void setDefault(Dos* dos);

// Folder of the running executable, as it was started: the folder of argv[0] when that names
// the program itself (so a link on the way keeps its name), else from /proc/self/exe.
std::filesystem::path executableFolder();

// argv0 made absolute as the shell that started the program spelled it: a relative one
// against pwd ($PWD) when that names the current folder, since the shell keeps the links
// it went through there ("cd ~/link && ./Setup.exe"), else against the current folder.
// Empty when argv0 names no folder (a program found on the PATH).
std::filesystem::path startedPath(const std::string& argv0, const char* pwd);

}  // namespace dos
