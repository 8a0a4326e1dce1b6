// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The read-me notes in the user's language. The disk's Readme.txt is the English notes;
// setup carries each translation of them, so the disk keeps its eight files, and shows and
// installs the one in the language it speaks.
namespace setup {

// The notes in `language` ("de") as setup carries them; empty for English and for a
// language setup has no notes in.
QByteArray translatedNotes(const QString& language);

// Writes the notes in `language` to a file of the user's cache folder, named Readme.txt as
// on the disk, and returns its host path; empty where there are no such notes or the file
// cannot be written, which leaves the disk's own notes to show and install.
QString writeTranslatedNotes(const QString& language);

}  // namespace setup
