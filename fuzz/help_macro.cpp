// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_targets.h"

#include "help_locator.h"
#include "jump_macro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace kubos_fuzz {

namespace {

// Only ASCII letters and digits count; QChar's own letter test would also take characters such as
// an umlaut.
bool isContextCharacter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'.';
}

// A program folder holding help files in several spellings.
struct HelpFolder {
    QTemporaryDir dir;
    HelpFolder() {
        Check(dir.isValid(), "no temporary folder");
        for (const char* name : {"KUBOS~SU.HLP", "winhelp.hlp", "Other.Hlp", ".hidden.hlp"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            Check(file.open(QIODevice::WriteOnly) && file.write("x", 1) == 1, "cannot write");
        }
        // A folder with a help file's name: the lookup must not return it, which the isFile check
        // below would notice.
        Check(QDir(dir.path()).mkdir(QStringLiteral("folder.hlp")), "cannot make a folder");
    }
};

}  // namespace

void HelpMacro(Input data) {
    // Invalid UTF-8 becomes replacement characters, so any bytes give a text to test.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data.data()),
                                           static_cast<qsizetype>(data.size()));
    const qsizetype cut = text.indexOf(u'\n');
    const QString macro = cut < 0 ? text : text.left(cut);

    if (const auto context = winhelp::parseJumpId(macro)) {
        Check(!context->isEmpty(), "an empty context string was taken");
        for (const QChar c : *context) {
            Check(isContextCharacter(c), "a context string holds a character it may not");
        }
        // Nothing may be made up or altered: the context has to stand in the macro as typed.
        Check(macro.contains(*context), "a context string that is not in the macro");
        const QString plain = QStringLiteral("JumpID(\"\",\"%1\")").arg(*context);
        // The context is put into the simplest macro, such as JumpID("","abc"), and must come out
        // the same. The character check above has already ruled out quotes that would break this
        // macro.
        Check(winhelp::parseJumpId(plain) == context, "the plain macro gives another context");
    }

    // Without a line break there is no name to look up; a break with nothing after it still tests
    // an empty name.
    if (cut < 0) {
        return;
    }
    // Made once and shared by later runs, which only look files up in it.
    static const HelpFolder folder;
    const QString name = text.mid(cut + 1);
    const QString found = winhelp::locateHelpFile(name, folder.dir.path());
    if (!found.isEmpty()) {
        const QFileInfo info(found);
        Check(info.isFile(), "the help file found is no file");
        // Case may differ, so WINHELP.HLP may find winhelp.hlp, but no other difference is
        // allowed.
        Check(info.fileName().compare(QFileInfo(name).fileName(), Qt::CaseInsensitive) == 0,
              "the help file found has another name");
        // A name with a slash carries a path of its own and may lead elsewhere, so only bare names
        // are tied to the program's folder.
        if (!name.contains(u'/')) {
            Check(info.absolutePath() == QFileInfo(folder.dir.path()).absoluteFilePath(),
                  "a bare name was found outside the program's folder");
        }
    }
}

}  // namespace kubos_fuzz
