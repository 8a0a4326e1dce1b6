// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <chrono>

// The help viewer keeps every help file it opens ready in a cache folder of the user's: a
// copy named after a hash of its content (<hash>.qch), its collection (<hash>.qhc), its
// full-text index (.<hash>/) and the paths it was opened from (<hash>.sources), and, in the file
// "stamps", which copy each path held when last opened, so that a file that has not changed
// since is shown without being read and hashed again. Every program that shows help, and
// setup, which removes help files, share the one folder.
namespace winhelp {

// $XDG_CACHE_HOME/winhelp/help (~/.cache/winhelp/help).
QString helpCacheFolder();

// Notes in `folder` that the copy `hash` was opened from `source` (an absolute path, or a
// resource path ":/..." of a file compiled into the program). A help file carried inside
// another is noted as '#' and the hash of the other's copy: "#1f0c…". A path noted for
// another copy before is no longer that copy's source: it holds this content now.
void noteHelpSource(const QString& folder, const QString& hash, const QString& source);

// What the file system keeps of the file at `path`: device, inode, size, and the times of its
// last change of content and of any change (which no program can set back); while the stamp
// stays the same, so does the content. Empty when the file cannot be looked at, or when it
// changed less than a second before `now`: file times are kept in coarse ticks, so a second
// change within the same tick would leave the stamp as it was.
QString fileStamp(const QString& path,
                  std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// The copy (its hash) that `source` held when it had the stamp `stamp`, as noted by
// noteHelpStamp; empty when none was noted for that stamp.
QString copyOfStamp(const QString& folder, const QString& source, const QString& stamp);
// Notes that `source`, with the stamp `stamp`, holds the content of the copy `hash`.
void noteHelpStamp(const QString& folder, const QString& source, const QString& stamp,
                   const QString& hash);

// Drops from `folder` every kept help file that was opened only from paths where it no
// longer is (the file is gone, or another of a different size took its place), and every
// file carried inside one that goes, with the stamps of both. Files compiled into a program, and
// copies with no note of where they came from, are kept. The folder itself goes once it is empty,
// when the help viewer made it.
void forgetRemovedHelpFiles(const QString& folder = helpCacheFolder());

}  // namespace winhelp
