// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Which host folder stands for each DOS drive letter.
namespace dos {

// The label file that makes a folder an installation disk: a folder holding it is a disk of
// its own, wherever it lies, even inside another drive's folder. Hidden (a dot name), so
// the disk still holds its product files and nothing else a program lists.
inline constexpr char kDiskLabelFile[] = ".kubos-disk";

// True when folder holds the disk label file.
bool isInstallationDisk(const std::filesystem::path& folder);

class DriveTable {
  public:
    // Returns the value of an environment variable, or nothing when it is not set.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // Drives from the platform settings KUBOS_DRIVE_A .. KUBOS_DRIVE_Z (each a host folder);
    // C: defaults to $HOME. When A: is free, startFolder becomes A: if it is an installation
    // disk or lies on no drive (see locate); else A: is the first installation disk found in
    // lib/kubos/disk beside $XDG_DATA_HOME (~/.local/lib/kubos/disk) or beside a folder of
    // $XDG_DATA_DIRS (/usr/local/lib/kubos/disk, /usr/lib/kubos/disk), where the programs'
    // install puts it: the prefix of each data folder <prefix>/share.
    static DriveTable fromEnvironment(const std::filesystem::path& startFolder);
    static DriveTable fromEnvironment(const Environment& env,
                                      const std::filesystem::path& startFolder);

    // Maps letter (either case) to folder, made absolute; other letters are ignored.
    void map(char letter, const std::filesystem::path& folder);
    void unmap(char letter);

    // The folder of a letter (either case); nothing for an unmapped or invalid letter.
    std::optional<std::filesystem::path> folder(char letter) const;
    bool isMapped(char letter) const { return folder(letter).has_value(); }

    // The upper-case letter of the drive whose folder holds host (the deepest folder wins
    // when drives nest); nothing when host lies on no drive.
    std::optional<char> driveOf(const std::filesystem::path& host) const;

    // folder as the drives see it: its canonical path when that lies on a drive, otherwise
    // the first spelling that does with only its leading folders resolved, from the most
    // resolved on (a program installed into a symbolic link to a folder elsewhere keeps
    // the link's name); the canonical path when no spelling lies on a drive.
    std::filesystem::path locate(const std::filesystem::path& folder) const;

    // host as a DOS path: upper-case drive letter, colon, backslashes ("C:\kubos\Setup.exe");
    // the names keep their host spelling. Nothing when host lies on no drive.
    std::optional<std::string> toDos(const std::filesystem::path& host) const;

  private:
    std::array<std::optional<std::filesystem::path>, 26> folders_;
};

}  // namespace dos
