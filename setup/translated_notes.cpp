// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translated_notes.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace setup {

// Reads a language's notes from the Qt resources built into the program and copies them to a real
// file on disk. writeTranslatedNotes relies on translatedNotes, and both report failure as an
// empty result.
QByteArray translatedNotes(const QString& language) {
    if (language.isEmpty()) {
        return {};
    }
    QFile file(QStringLiteral(":/notes/Readme.%1.txt").arg(language));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeTranslatedNotes(const QString& language) {
    const QByteArray notes = translatedNotes(language);
    if (notes.isEmpty()) {
        return {};
    }
    // A folder per language, so each copy keeps the disk's file name.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                           QStringLiteral("/kubos/notes/") + language;
    // mkpath also succeeds when the folder already exists, so repeated calls work.
    if (!QDir().mkpath(folder)) {
        return {};
    }
    const QString path = folder + QStringLiteral("/Readme.txt");
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed or short write leaves an earlier
    // copy intact.
    if (!file.open(QIODevice::WriteOnly) || file.write(notes) != notes.size() || !file.commit()) {
        return {};
    }
    return path;
}

}  // namespace setup
