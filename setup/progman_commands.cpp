/*
 * Builds the bracketed DDE command texts and decides which names may go into them. The builders
 * put group and directory in as they stand, so a caller has to run SafeInCommand and
 * GroupNameFitsMenuFiles beforehand. Nothing here keeps state between calls.
 */
#include "progman_commands.h"

#include "setup_checks.h"

namespace setup {

namespace {

QString command(const QString& text) {
    // The two line-end characters count towards the 255.
    return Cut(text + QStringLiteral("\r\n"), kMaxTextLength);
}

// '/' would also split a menu's name into a path.
constexpr QStringView kUnsafe = u"[](),\"/";

}  // namespace

QString CreateGroupCommand(const QString& group) {
    return command(QStringLiteral("[CreateGroup(") + group + QStringLiteral(")]"));
}

QString ShowGroupCommand(const QString& group) {
    return command(QStringLiteral("[ShowGroup(") + group + QStringLiteral("),2]"));
}

QString DeleteGroupCommand(const QString& group) {
    return command(QStringLiteral("[DeleteGroup(") + group + QStringLiteral(")]"));
}

QStringList AddItemCommands(const QString& targetDir) {
    QStringList list;
    for (const char* item : {"\\kubos.exe,Kubos,,,)]", "\\kubos~su.hlp,Kubos Help,,,)]",
                             "\\readme.txt,Read me,,,)]", "\\setup.exe,Un-Install,,,)]"}) {
        // Each item starts with a backslash, so `targetDir` comes without one at its end: c:\kubos
        // gives c:\kubos\kubos.exe.
        list << command(QStringLiteral("[AddItem(") + targetDir + QLatin1String(item));
    }
    return list;
}

// An empty text passes, as do backslashes and colons, which directories need.
bool SafeInCommand(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || kUnsafe.contains(c)) {
            return false;
        }
    }
    return true;
}

QString UnsafeCharactersText() {
    return QStringLiteral("[ ] ( ) , \" /");
}

bool GroupNameFitsMenuFiles(const QString& group) {
    return group.toUtf8().size() <= kMaxGroupNameBytes;
}

}  // namespace setup
