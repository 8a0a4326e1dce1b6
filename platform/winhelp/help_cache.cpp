// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_cache.h"

#include "made_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

#include <sys/stat.h>

namespace winhelp {

namespace {

QString sourcesFile(const QString& folder, const QString& hash) {
    return folder + QLatin1Char('/') + hash + QStringLiteral(".sources");
}

QStringList readSources(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A note that cannot be written only keeps a copy from being dropped later.
void writeSources(const QString& path, const QStringList& sources) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write((sources.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        file.commit();
    }
}

// A file carried inside another: "#<hash of the other's copy>".
bool isCarried(const QString& source) {
    return source.startsWith(QLatin1Char('#'));
}

// Whether `source` still holds the copy of `size` bytes.
bool stillThere(const QDir& folder, const QString& source, qint64 size) {
    if (source.startsWith(QLatin1Char(':'))) {
        return true;
    }
    if (isCarried(source)) {
        return folder.exists(source.mid(1) + QStringLiteral(".qch"));
    }
    const QFileInfo info(source);
    return info.isFile() && info.size() == size;
}

// The stamps: a line per source, "<stamp> <hash> <source>".
QString stampsFile(const QString& folder) {
    return folder + QStringLiteral("/stamps");
}

struct StampLine {
    QString stamp;
    QString hash;
    QString source;
};

QList<StampLine> readStamps(const QString& folder) {
    QList<StampLine> lines;
    for (const QString& line : readSources(stampsFile(folder))) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() >= 3) {
            lines.append({fields[0], fields[1], line.section(QLatin1Char(' '), 2)});
        }
    }
    return lines;
}

// Without stamps left the file goes, so that the folder can go with its last copy.
void writeStamps(const QString& folder, const QList<StampLine>& lines) {
    if (lines.isEmpty()) {
        QFile::remove(stampsFile(folder));
        return;
    }
    QStringList text;
    for (const StampLine& line : lines) {
        text << line.stamp + QLatin1Char(' ') + line.hash + QLatin1Char(' ') + line.source;
    }
    writeSources(stampsFile(folder), text);
}

qint64 nanoseconds(const timespec& time) {
    return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

QString fileStamp(const QString& path, std::chrono::system_clock::time_point now) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {};
    }
    const qint64 changed = nanoseconds(info.st_ctim);
    const qint64 settled = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               (now - std::chrono::seconds(1)).time_since_epoch())
                               .count();
    if (changed >= settled) {
        return {};
    }
    return QStringLiteral("%1:%2:%3:%4:%5")
        .arg(qulonglong(info.st_dev))
        .arg(qulonglong(info.st_ino))
        .arg(qlonglong(info.st_size))
        .arg(nanoseconds(info.st_mtim))
        .arg(changed);
}

QString copyOfStamp(const QString& folder, const QString& source, const QString& stamp) {
    for (const StampLine& line : readStamps(folder)) {
        if (line.source == source) {
            return line.stamp == stamp ? line.hash : QString();
        }
    }
    return {};
}

void noteHelpStamp(const QString& folder, const QString& source, const QString& stamp,
                   const QString& hash) {
    // A path that cannot be one line is never stamped, and so always read.
    if (stamp.isEmpty() || source.contains(QLatin1Char('\n'))) {
        return;
    }
    QList<StampLine> lines = readStamps(folder);
    lines.removeIf([&source](const StampLine& line) { return line.source == source; });
    lines.append({stamp, hash, source});
    writeStamps(folder, lines);
}

QString helpCacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/winhelp/help");
}

void noteHelpSource(const QString& folder, const QString& hash, const QString& source) {
    const QString path = sourcesFile(folder, hash);
    QStringList sources = readSources(path);
    if (sources.contains(source)) {
        return;
    }
    sources << source;
    writeSources(path, sources);
    // The path holds this content now, not what an earlier copy was made of (a file rebuilt
    // to the same size, or a copy an earlier build named by another hash). Paths inside
    // programs are shared by programs of other builds, and stay.
    if (source.startsWith(QLatin1Char(':')) || isCarried(source)) {
        return;
    }
    const QDir dir(folder);
    const QStringList notes = dir.entryList({QStringLiteral("*.sources")}, QDir::Files);
    for (const QString& note : notes) {
        QStringList others = readSources(dir.filePath(note));
        if (dir.filePath(note) != path && others.removeAll(source) > 0) {
            writeSources(dir.filePath(note), others);
        }
    }
}

void forgetRemovedHelpFiles(const QString& folder) {
    const QDir dir(folder);
    QStringList notes = dir.entryList({QStringLiteral("*.sources")}, QDir::Files);
    // Files carried inside others last, once those that go are gone.
    std::stable_partition(notes.begin(), notes.end(), [&dir](const QString& note) {
        const QStringList sources = readSources(dir.filePath(note));
        return sources.isEmpty() || !std::all_of(sources.begin(), sources.end(), isCarried);
    });
    for (const QString& note : notes) {
        const QString hash = note.chopped(int(QStringLiteral(".sources").size()));
        const qint64 size = QFileInfo(dir.filePath(hash + QStringLiteral(".qch"))).size();
        const QStringList sources = readSources(dir.filePath(note));
        if (std::any_of(sources.begin(), sources.end(),
                        [&](const QString& source) { return stillThere(dir, source, size); })) {
            continue;
        }
        QFile::remove(dir.filePath(hash + QStringLiteral(".qch")));
        QFile::remove(dir.filePath(hash + QStringLiteral(".qhc")));
        QFile::remove(dir.filePath(hash + QStringLiteral(".digest")));
        QDir(dir.filePath(QLatin1Char('.') + hash)).removeRecursively();
        QFile::remove(dir.filePath(note));
    }
    QList<StampLine> stamps = readStamps(folder);
    if (stamps.removeIf([&dir](const StampLine& line) {
            return !dir.exists(line.hash + QStringLiteral(".qch"));
        }) > 0) {
        writeStamps(folder, stamps);
    }
    // The folder goes with the last help file kept in it, when the help viewer made it.
    folders::removeMadeFolderIfEmpty(folder.toStdString());
}

}  // namespace winhelp
