// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "setup_checks.h"

namespace setup {

// Pure text rules with no state kept between calls. sourceDirOf feeds a program path's directory
// part through TidyPath and then cutTo, and onHardDisk rests on driveNumber. checkDirectory
// expects text that TidyPath has already trimmed.
QString cutTo(const QString& text, int length) {
    return text.left(length);
}

QString TidyPath(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ') {
        ++first;
    }
    qsizetype last = text.size();
    while (last > first && text[last - 1] == u'\\') {
        --last;
    }
    return cutTo(text.mid(first, last - first), kMaxTextLength);
}

QString sourceDirOf(const QString& programPath) {
    const qsizetype cut = std::max(programPath.lastIndexOf(u'\\'), programPath.lastIndexOf(u':'));
    // With neither separator `cut` is -1, so left(0) gives an empty directory.
    return cutTo(TidyPath(programPath.left(cut + 1)), kMaxDirLength);
}

int driveNumber(const QString& dir) {
    if (dir.isEmpty()) {
        return 0;
    }
    return dir[0].toUpper().unicode() - u'A' + 1;
}

bool onHardDisk(const QString& dir) {
    return driveNumber(dir) >= 3;
}

bool versionPasses(int major, int minor) {
    return major > 3 || (major == 3 && minor >= 10);
}

bool driveRelative(const QString& dir) {
    return dir.size() >= 3 && dir[1] == u':' && dir[2] != u'\\';
}

QString parentDir(const QString& dir) {
    const qsizetype cut = dir.lastIndexOf(u'\\');
    // In "c:\a" the last backslash is at 2, so the root's own is put back.
    if (cut <= 2) {
        return dir.left(2) + u'\\';
    }
    return dir.left(cut);
}

DirectoryCheck checkDirectory(const QString& tidied) {
    if (tidied.isEmpty()) {
        return DirectoryCheck::Blank;
    }
    if (tidied.size() < 3 || tidied[1] != u':') {
        return DirectoryCheck::NoDrive;
    }
    return DirectoryCheck::Ok;
}

}  // namespace setup
