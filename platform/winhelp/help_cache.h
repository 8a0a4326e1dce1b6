// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The help viewer keeps every help file it opens ready in a cache folder of the user's: a
// copy named after a hash of its content (<hash>.qch), its collection (<hash>.qhc), its
// full-text index (.<hash>/) and the paths it was opened from (<hash>.sources). Every
// program that shows help, and setup, which removes help files, share the one folder.
namespace winhelp {

// $XDG_CACHE_HOME/winhelp/help (~/.cache/winhelp/help).
QString helpCacheFolder();

// Notes in `folder` that the copy `hash` was opened from `source` (an absolute path, or a
// resource path ":/..." of a file compiled into the program). A help file carried inside
// another is noted as '#' and the hash of the other's copy: "#1f0c…". A path noted for
// another copy before is no longer that copy's source: it holds this content now.
void noteHelpSource(const QString& folder, const QString& hash, const QString& source);

// Drops from `folder` every kept help file that was opened only from paths where it no
// longer is (the file is gone, or another of a different size took its place), and every
// file carried inside one that goes. Files compiled into a program, and copies with no note
// of where they came from, are kept. The folder itself goes once it is empty, when the help
// viewer made it.
void forgetRemovedHelpFiles(const QString& folder = helpCacheFolder());

}  // namespace winhelp
