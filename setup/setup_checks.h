// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Rules setup applies to the texts the user types and to where it runs from.
namespace setup {

// Longest directory text the copy takes, and longest group name.
inline constexpr int kMaxDirLength = 63;
// Longest text a field holds.
inline constexpr int kMaxTextLength = 255;

// Cuts `text` to at most `length` characters.
QString cutTo(const QString& text, int length);

// Removes leading spaces, then trailing backslashes; at most 255 characters.
QString TidyPath(const QString& text);

// The directory part of a program path (up to its last colon or backslash), tidied and
// cut to 63 characters: A:\SETUP.EXE gives A:, C:\KUBOS\SETUP.EXE gives C:\KUBOS.
QString sourceDirOf(const QString& programPath);

// True when `dir` lies on drive C: or a later letter.
bool onHardDisk(const QString& dir);

// Drive number of a path: A = 1, B = 2 ...; 0 or less when it starts with no letter.
int driveNumber(const QString& dir);

// True for Windows 3.10 or later.
bool versionPasses(int major, int minor);

// True for "c:kubos": a drive but no backslash after its colon.
bool driveRelative(const QString& dir);

// The directory holding `dir`: "c:\a\b" gives "c:\a", "c:\a" gives "c:\".
QString parentDir(const QString& dir);

enum class DirectoryCheck { Ok, Blank, NoDrive };

// The checks the OK button makes on the tidied directory text.
DirectoryCheck checkDirectory(const QString& tidied);

}  // namespace setup
