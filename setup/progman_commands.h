#pragma once

#include <QString>
#include <QStringList>

// The Program Manager command texts setup sends, and the names that may go into them.
namespace setup {

// Each command is cut to 255 characters and ends with "\r\n".
QString CreateGroupCommand(const QString& group);
QString ShowGroupCommand(const QString& group);
QString DeleteGroupCommand(const QString& group);

// The four item commands of the product group, in the order they are sent.
QStringList AddItemCommands(const QString& targetDir);

// True when `text` can stand inside a command without changing which commands are
// carried out: no brackets, parentheses, commas, quotes or control characters.
bool SafeInCommand(const QString& text);

// The characters SafeInCommand refuses, as a user should read them.
QString UnsafeCharactersText();

}  // namespace setup
