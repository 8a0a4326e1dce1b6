// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <dirent.h>

#include <memory>

namespace vbx {

// The file in `folder` whose name matches `fileName` regardless of letter case; an exact
// match wins, then the first match in the folder's order. Matching against the folder's own
// entries also keeps the name inside it.
inline QString findInFolder(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
        return {};
    if (QFileInfo(dir.filePath(fileName)).isFile())
        return dir.filePath(fileName);
    // Names only: a program's folder can hold many files, and only a matching name needs
    // a look at what it is.
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(
        opendir(QFile::encodeName(folder).constData()), closedir);
    if (!entries)
        return {};
    while (const dirent* entry = readdir(entries.get())) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name.compare(fileName, Qt::CaseInsensitive) == 0 &&
            QFileInfo(dir.filePath(name)).isFile())
            return dir.filePath(name);
    }
    return {};
}

}  // namespace vbx
