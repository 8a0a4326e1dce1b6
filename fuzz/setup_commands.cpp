// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_targets.h"

#include "command_parser.h"
#include "menu_tree.h"
#include "product_files.h"
#include "product_group.h"
#include "progman_commands.h"
#include "setup_checks.h"

#include <QString>

#include <fstream>

namespace kubos_fuzz {

namespace {

namespace fs = std::filesystem;

// Takes the first line of the input as a group name and the rest as an install directory, and
// holds the command texts that setup builds from them against the parser. Input that setup's own
// checks turn down ends the run early. The commands are then executed on a folder tree that holds
// small product files, and the entries they leave are compared with what each item should start.
// The menu tree is kept between runs, so it has to be reset before the commands are carried out.
std::string Trimmed(std::string s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.erase(s.begin());
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.pop_back();
    }
    return s;
}

// The one command text must parse to, or nothing when it must not parse at all.
void checkCommand(const QString& text, progman::CommandKind kind,
                  const std::vector<std::string>& args) {
    // The length is checked before parsing, so the limit holds for texts that the parser refuses
    // as well.
    Check(text.size() <= setup::kMaxTextLength, "a command longer than 255 characters");
    const auto parsed = progman::parseCommands(text.toStdString());
    if (!parsed.ok()) {
        return;  // cut short, or a name the command cannot carry: refused as a whole
    }
    // A name that ended its own command early and began another would show up here. The count also
    // has to be settled before commands[0] is read.
    Check(parsed.commands.size() == 1, "one command text carries several commands");
    Check(parsed.commands[0] == progman::Command{kind, args},
          "a command carries other arguments than the name and directory given");
}

// The order of the entries has to match that of addItemCommands, because both loops below pair the
// two by index. The second loop also relies on the positions: 0 and 3 are programs, 1 is the help
// file and 2 the text file.
struct ItemExpectation {
    const char* file;
    const char* name;
};
constexpr ItemExpectation kItems[] = {{"kubos.exe", "Kubos"},
                                      {"kubos~su.hlp", "Kubos Help"},
                                      {"readme.txt", "Read me"},
                                      {"setup.exe", "Un-Install"}};

}  // namespace

void SetupCommands(Input data) {
    static MenuTree tree;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data.data()),
                                           static_cast<qsizetype>(data.size()));
    // For "A\nC:\X" the cut is 1, which gives the group from "A" and the directory from "C:\X".
    // Without a newline the whole text is the group name and the directory is empty.
    const qsizetype cut = text.indexOf(u'\n');
    const QString group = setup::groupNameOf(cut < 0 ? text : text.left(cut));
    const QString dir = setup::TidyPath(cut < 0 ? QString() : text.mid(cut + 1));
    // What setup lets through to the group commands.
    if (setup::checkDirectory(dir) != setup::DirectoryCheck::Ok ||
        dir.size() > setup::kMaxDirLength || !setup::safeInCommand(dir) ||
        !setup::safeInCommand(group) || !setup::groupNameFitsMenuFiles(group)) {
        return;
    }
    // The parsed argument is expected without blanks at its ends, so the comparison needs the
    // trimmed name, and so does the lookup of the group further down.
    const std::string groupArg = Trimmed(group.toStdString());
    const std::string dirText = dir.toStdString();
    using progman::CommandKind;
    checkCommand(setup::createGroupCommand(group), CommandKind::CreateGroup, {groupArg});
    checkCommand(setup::deleteGroupCommand(group), CommandKind::DeleteGroup, {groupArg});
    const QStringList items = setup::addItemCommands(dir);
    Check(items.size() == 4, "not four item commands");
    for (qsizetype i = 0; i < items.size(); ++i) {
        const auto& item = kItems[i];
        checkCommand(items[i], CommandKind::AddItem,
                     {dirText + "\\" + item.file, item.name, "", "", ""});
    }

    // Carried out on a fresh tree where the product lies in that directory, the group's
    // items start the right files in the right folder.
    tree.reset();
    std::error_code ec;
    // Files and folders left by an earlier input would otherwise still be on the drive when
    // checkTargetFolder looks at it.
    fs::remove_all(tree.drives(), ec);
    dos::DriveTable table;
    table.map('C', tree.drives() / "c");
    fs::create_directories(tree.drives() / "c");
    const dos::Dos drives(table);
    fs::path host;
    try {
        host = drives.toHost(dirText);
    } catch (const dos::DosError&) {
        return;  // a name DOS refuses; the copy fails before any group is made
    }
    // Asked while drive C is still empty; the directory and the product files are made after it
    // has passed.
    if (setup::checkTargetFolder(drives, dir, true) != setup::TargetProblem::None) {
        return;
    }
    fs::create_directories(host, ec);
    for (const auto& item : kItems) {
        std::ofstream(host / item.file) << "x";
    }
    // Neither create_directories with an error code nor a plain ofstream throws on failure, so a
    // host directory that could not be made is noticed here.
    if (!fs::is_directory(host, ec)) {
        return;
    }
    progman::ProgramManager manager(tree.folders(), drives, tree.helpViewer());
    const bool created = manager.Execute(setup::createGroupCommand(group).toStdString());
    // Names Program Manager must refuse: blank, a '/', a character XML cannot carry.
    const bool groupOk = !groupArg.empty() && groupArg.find('/') == std::string::npos &&
                         !group.contains(QChar(0xfffe)) && !group.contains(QChar(0xffff));
    Check(created == groupOk,
          "a group name Program Manager should take was refused, or the other way round");
    std::vector<bool> added;
    // The items are executed even when the group was refused, so that the check below can show
    // that none of them made a group by itself.
    for (const auto& command : items) {
        added.push_back(manager.Execute(command.toStdString()));
    }
    const auto groups = tree.check();
    if (!created) {
        Check(groups.empty(), "a group or item without CreateGroup");
        return;
    }
    const auto found = groups.find(groupArg);
    Check(found != groups.end(), "the group is missing");
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& item = kItems[i];
        const fs::path file = drives.toHost(dirText + "\\" + item.file);
        // The two programs are started directly and must be refused when their host path holds a
        // percent sign. The help and text files are passed to another program as an argument and
        // must be accepted even then.
        const bool program = i == 0 || i == 3;
        Check(added[i] == !(program && file.string().find('%') != std::string::npos),
              "an item refused that launchers can start, or the other way round");
        // Stays null when no entry has the item's name, which is right just when the command was
        // refused. With several entries of that name the last one counts.
        const EntryKeys* entry = nullptr;
        for (const auto& keys : found->second) {
            if (keys.value("Name") == item.name) {
                entry = &keys;
            }
        }
        Check((entry != nullptr) == added[i], "an item reported added is missing");
        if (entry == nullptr) {
            continue;
        }
        const auto argv = splitExec(entry->value("Exec"));
        // The expected command line is the program alone, the help viewer with the help file, or
        // "opendocument" from the viewer's folder with the text file. TryExec has to name the
        // first word, so for a document it is the opener and not the document.
        const std::vector<std::string> expected =
            program ? std::vector<std::string>{file.string()}
            : i == 1
                ? std::vector<std::string>{tree.helpViewer().string(), file.string()}
                : std::vector<std::string>{
                      (tree.helpViewer().parent_path() / "opendocument").string(), file.string()};
        Check(argv == expected, "an item starts another program or file than installed");
        Check(entry->value("TryExec") == expected[0], "an item names another program in TryExec");
        Check(entry->value("Path") == host.string(), "an item starts in another folder");
    }
}

}  // namespace kubos_fuzz
