// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progman_commands.h"

#include "setup_checks.h"

#include <QCoreApplication>

#include <array>
#include <utility>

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
    // The items' names as the menu shows them, in the user's language.
    static constexpr std::array<std::pair<const char*, const char*>, 4> items{{
        {"\\kubos.exe", "Kubos"},
        {"\\kubos~su.hlp", QT_TRANSLATE_NOOP("setup", "Kubos Help")},
        {"\\readme.txt", QT_TRANSLATE_NOOP("setup", "Read me")},
        {"\\setup.exe", QT_TRANSLATE_NOOP("setup", "Un-Install")},
    }};
    for (const auto& [file, name] : items) {
        // A translation that would change the command keeps the English name.
        const QString shown = QCoreApplication::translate("setup", name);
        list << command(
            QStringLiteral("[AddItem(") + targetDir + QLatin1String(file) + QLatin1Char(',') +
            (safeInCommand(shown) ? shown : QString::fromLatin1(name)) + QStringLiteral(",,,)]"));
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
