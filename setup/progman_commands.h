// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The Program Manager command texts setup sends, and the names that may go into them.
namespace setup {

// Each command is cut to 255 characters and ends with "\r\n".
QString createGroupCommand(const QString& group);
QString showGroupCommand(const QString& group);
QString deleteGroupCommand(const QString& group);

// The four item commands of the product group, in the order they are sent.
QStringList addItemCommands(const QString& targetDir);

// True when `text` can stand inside a command without changing which commands are
// carried out, and names a valid menu: no brackets, parentheses, commas, quotes, slashes or
// control characters.
bool safeInCommand(const QString& text);

// The characters SafeInCommand refuses, as a user should read them.
QString unsafeCharactersText();

// Program Manager names a group's menu files after the group, with up to three characters
// for each byte of its UTF-8 text beside at most 30 of its own; 75 bytes keep every name
// within the 255 bytes a file name may have.
inline constexpr int kMaxGroupNameBytes = 75;

// True when the group's menu files can be named: at most kMaxGroupNameBytes of UTF-8.
bool groupNameFitsMenuFiles(const QString& group);

}  // namespace setup
