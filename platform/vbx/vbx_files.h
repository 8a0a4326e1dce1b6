#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace vbx {

// The file in `folder` whose name matches `fileName` regardless of letter case; an exact
// match wins. Matching against the folder's own entries also keeps the name inside it.
inline QString findInFolder(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
        return {};
    if (QFileInfo(dir.filePath(fileName)).isFile())
        return dir.filePath(fileName);
    const auto entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

}  // namespace vbx
