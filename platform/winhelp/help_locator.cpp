// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_locator.h"

#include <QDir>
#include <QFileInfo>

namespace winhelp {

// Tries the name as spelled first and lists the directory only when that finds no regular file.
QString locateHelpFile(const QString& name, const QString& folder) {
    const QFileInfo given(name);
    const QString fileName = given.fileName();
    if (fileName.isEmpty()) {
        // Also taken for a name ending in a slash, which has no file part.
        return {};
    }
    const QDir dir(name.contains(QLatin1Char('/')) ? given.absolutePath() : folder);
    if (QFileInfo(dir.filePath(fileName)).isFile()) {
        return dir.filePath(fileName);
    }
    // Sorted, so which of several case variants wins does not depend on the file system's listing
    // order.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0) {
            return dir.filePath(entry);
        }
    }
    return {};
}

}  // namespace winhelp
