// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progman_commands.h"

#include "setup_checks.h"

namespace setup {

namespace {

QString command(const QString& text) {
    return cutTo(text + QStringLiteral("\r\n"), kMaxTextLength);
}

// '/' would also split a menu's name into a path.
constexpr QStringView kUnsafe = u"[](),\"/";

}  // namespace

QString createGroupCommand(const QString& group) {
    return command(QStringLiteral("[CreateGroup(") + group + QStringLiteral(")]"));
}

QString showGroupCommand(const QString& group) {
    return command(QStringLiteral("[ShowGroup(") + group + QStringLiteral("),2]"));
}

QString deleteGroupCommand(const QString& group) {
    return command(QStringLiteral("[DeleteGroup(") + group + QStringLiteral(")]"));
}

QStringList addItemCommands(const QString& targetDir) {
    QStringList list;
    for (const char* item : {"\\kubos.exe,Kubos,,,)]", "\\kubos~su.hlp,Kubos Help,,,)]",
                             "\\readme.txt,Read me,,,)]", "\\setup.exe,Un-Install,,,)]"}) {
        list << command(QStringLiteral("[AddItem(") + targetDir + QLatin1String(item));
    }
    return list;
}

bool safeInCommand(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || kUnsafe.contains(c)) {
            return false;
        }
    }
    return true;
}

QString unsafeCharactersText() {
    return QStringLiteral("[ ] ( ) , \" /");
}

bool groupNameFitsMenuFiles(const QString& group) {
    return group.toUtf8().size() <= kMaxGroupNameBytes;
}

}  // namespace setup
