// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_manager.h"

#include "desktop_entry.h"
#include "item_icons.h"
#include "made_folders.h"
#include "program_icon.h"
#include "replace_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>

namespace progman {
namespace fs = std::filesystem;

namespace {

// Carries out Program Manager's group and item commands by writing freedesktop menu files. Execute
// parses the text and run passes on each command; CreateGroup and ShowGroup choose the active
// group, which AddItem needs before it can place an item. A group is a .menu and a .directory file
// named by groupStem, and its items are numbered .desktop files with the same stem. These files
// are looked up on disk for each command, while the active group is kept in memory. AddItem and
// DeleteGroup finish by dropping icons that no entry shows.
constexpr std::string_view kPrefix = "kubos-progman-";

// An empty variable counts as unset. With XDG_DATA_HOME unset and HOME at /home/u, the fallback
// ".local/share" gives /home/u/.local/share.
std::optional<fs::path> xdgFolder(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    // Relative values are invalid and must be ignored.
    if (value != nullptr && value[0] == '/') {
        return value;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        return std::nullopt;
    }
    return fs::path(home) / fallbackUnderHome;
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return s;
}

std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return std::string(s);
}

// Quotes have no meaning here: a quoted phrase with a blank inside becomes two words that keep
// their quote marks.
std::vector<std::string> splitBlanks(std::string_view s) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') {
            ++i;
        }
        if (i > start) {
            words.emplace_back(s.substr(start, i - start));
        }
    }
    return words;
}

// The number n of "<stem>-<n>.desktop", or nothing for other names.
std::optional<int> itemNumber(const std::string& fileName, const std::string& stem) {
    const std::string head = stem + "-";
    const std::string tail = ".desktop";
    // The length test keeps head and tail from overlapping and leaves at least one character for
    // the number.
    if (fileName.size() <= head.size() + tail.size() || fileName.rfind(head, 0) != 0 ||
        !fileName.ends_with(tail)) {
        return std::nullopt;
    }
    const std::string digits =
        fileName.substr(head.size(), fileName.size() - head.size() - tail.size());
    int n = 0;
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The number must fill the whole gap: "12a" stops early, "-1" is below 1, and a value too
    // large for int sets err.
    if (err != std::errc() || end != digits.data() + digits.size() || n < 1) {
        return std::nullopt;
    }
    return n;
}

// The map sorts by number, so item 10 follows item 9, which sorting by file name would not give. A
// folder that cannot be read gives no items, and an error midway gives those found so far.
std::map<int, fs::path> numberedItems(const fs::path& folder, const std::string& stem) {
    std::map<int, fs::path> items;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (auto n = itemNumber(it->path().filename().string(), stem)) {
            items.emplace(*n, it->path());
        }
    }
    return items;
}

// The Name of one of our own desktop entries or directory files; empty when it has none.
std::string nameOfEntry(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("Name=", 0) == 0) {
            return unescapeValue(std::string_view(line).substr(5)).value_or(std::string());
        }
    }
    return {};
}

enum class ItemKind { Program, HelpFile, Document };

// The case of the extension does not matter. A file without an extension counts as a document.
ItemKind kindOf(const fs::path& host) {
    const std::string ext = lower(host.extension().string());
    if (ext == ".exe" || ext == ".com" || ext == ".bat" || ext == ".pif") {
        return ItemKind::Program;
    }
    return ext == ".hlp" ? ItemKind::HelpFile : ItemKind::Document;
}

}  // namespace

std::optional<MenuFolders> MenuFolders::fromEnvironment() {
    const auto data = xdgFolder("XDG_DATA_HOME", ".local/share");
    const auto config = xdgFolder("XDG_CONFIG_HOME", ".config");
    if (!data || !config) {
        return std::nullopt;
    }
    return MenuFolders{*data / "applications", *data / "desktop-directories",
                       *config / "menus" / "applications-merged", *data / "kubos-progman-icons"};
}

// Turns a group name into a file name stem: ASCII letters and digits go in lower case, any other
// byte becomes _xx in hex. "My Games" gives "kubos-progman-my_20games", and so does "MY GAMES",
// which makes them one group. '_' and '-' are escaped too, so "a-1" becomes "a_2d1" and cannot be
// mistaken for item 1 of group "a".
std::string groupStem(std::string_view groupName) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string stem(kPrefix);
    // Where the stem may be cut: never inside an _xx escape.
    std::size_t cut = stem.size();
    constexpr std::size_t kHashPart = 17;          // "-" and 16 hex digits
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a of the name as the stem reads it
    for (const char c : groupName) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) && u < 0x80) {
            stem += static_cast<char>(std::tolower(u));
        } else {
            stem += '_';
            stem += hex[u >> 4];
            stem += hex[u & 0xf];
        }
        // The case is folded before hashing, so two spellings of a long name that differ only in
        // ASCII case still share a stem.
        hash = (hash ^ static_cast<unsigned char>(std::tolower(u))) * 1099511628211ull;
        // The cut moves on only after a whole letter or escape, and only while 17 bytes remain for
        // the hash.
        if (stem.size() <= kMaxStemBytes - kHashPart) {
            cut = stem.size();
        }
    }
    // Only a stem that is too long gets a hash. Without it, long names with the same beginning
    // would be cut to the same stem and share their files.
    if (stem.size() <= kMaxStemBytes) {
        return stem;
    }
    stem.resize(cut);
    stem += '-';
    // Shifts from 60 down to 0 in steps of 4 write the 64 bits as 16 digits, highest first.
    for (int shift = 60; shift >= 0; shift -= 4) {
        stem += hex[(hash >> shift) & 0xf];
    }
    return stem;
}

// A returned text means the name is refused, and nothing means it can be used. The name is
// expected trimmed, since one made of blanks alone is not empty here.
std::optional<std::string> groupNameProblem(std::string_view name) {
    if (name.empty()) {
        return "the group name is blank";
    }
    if (name.find('/') != std::string_view::npos) {
        return "a group name cannot hold '/'";
    }
    if (!isUtf8(name)) {
        return "the group name is not UTF-8 text";
    }
    // U+FFFE and U+FFFF are UTF-8 but no XML character.
    if (name.find("\xef\xbf\xbe") != std::string_view::npos ||
        name.find("\xef\xbf\xbf") != std::string_view::npos) {
        return "the group name holds a character a menu file cannot";
    }
    return std::nullopt;
}

ProgramManager::ProgramManager(MenuFolders folders, const dos::Dos& dos, fs::path helpViewer)
    : folders_(std::move(folders)), dos_(dos), helpViewer_(std::move(helpViewer)) {}

fs::path ProgramManager::menuFile(const std::string& groupName) const {
    return folders_.mergedMenus / (groupStem(groupName) + ".menu");
}

fs::path ProgramManager::directoryFile(const std::string& groupName) const {
    return folders_.directories / (groupStem(groupName) + ".directory");
}

// The menu file alone decides whether a group exists; a directory file without one is no group.
bool ProgramManager::groupExists(const std::string& groupName) const {
    std::error_code ec;
    return !groupName.empty() && fs::is_regular_file(menuFile(groupName), ec);
}

std::vector<fs::path> ProgramManager::itemsOf(const std::string& groupName) const {
    std::vector<fs::path> items;
    for (auto& [n, path] : numberedItems(folders_.applications, groupStem(groupName))) {
        items.push_back(path);
    }
    return items;
}

// The whole text is parsed before the first command runs, so malformed text changes nothing. A
// command that fails stops the rest, but what the commands before it did stays done.
bool ProgramManager::Execute(std::string_view text) {
    const auto parsed = parseCommands(text);
    if (!parsed.ok()) {
        return false;
    }
    for (const auto& command : parsed.commands) {
        if (!run(command)) {
            return false;
        }
    }
    return true;
}

// The arguments are indexed unchecked, so the parser must supply two for ShowGroup and one for
// CreateGroup and DeleteGroup. AddItem gets the whole list because its later arguments may be
// absent.
bool ProgramManager::run(const Command& command) {
    const auto& args = command.args;
    switch (command.kind) {
        case CommandKind::CreateGroup:
            return CreateGroup(args[0]);  // a group file is not used
        case CommandKind::AddItem:
            return AddItem(args);
        case CommandKind::ShowGroup:
            return ShowGroup(args[0], args[1]);
        case CommandKind::DeleteGroup:
            return DeleteGroup(args[0]);
    }
    return false;
}

// Builds the menu anew from the item files on disk, so an item's file must be written before this
// is called for it to be listed. The outer menu is named Applications so that the group merges
// into the desktop's menu of that name.
bool ProgramManager::writeMenu(const std::string& groupName) const {
    std::string menu =
        "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
        "<Menu>\n"
        "  <Name>Applications</Name>\n"
        "  <Menu>\n"
        "    <Name>" +
        xmlEscape(groupName) +
        "</Name>\n"
        "    <Directory>" +
        directoryFile(groupName).filename().string() +
        "</Directory>\n"
        "    <Include>\n";
    std::string layout;
    for (const auto& item : itemsOf(groupName)) {
        // The id needs no XML escaping: itemNumber lets through only the group's stem, a number
        // and the extension.
        const std::string id = item.filename().string();
        menu += "      <Filename>" + id + "</Filename>\n";
        layout += "      <Filename>" + id + "</Filename>\n";
    }
    // Items in the order they were added, as Program Manager shows them.
    menu += "    </Include>\n    <Layout>\n" + layout +
            "      <Merge type=\"all\"/>\n    </Layout>\n  </Menu>\n</Menu>\n";
    return replaceFile(menuFile(groupName), menu);
}

// Falls back to the spelling asked for when the directory file is missing or has no readable Name.
std::string ProgramManager::storedName(const std::string& group) const {
    const std::string stored = nameOfEntry(directoryFile(group));
    return stored.empty() ? group : stored;
}

bool ProgramManager::CreateGroup(const std::string& name) {
    // An item command after a failed one must never land in a group made earlier.
    active_.reset();
    const std::string group = trimmed(name);
    if (groupNameProblem(group)) {
        return false;
    }
    if (groupExists(group)) {
        // The group keeps the spelling it was made with, whatever case names it now.
        active_ = storedName(group);
        return true;
    }
    const std::string directory =
        "[Desktop Entry]\nType=Directory\nName=" + escapeValue(group) + "\nIcon=folder\n";
    // The menu file comes last because it is what makes the group exist. If either write fails,
    // the directory file is removed so that no half-made group is left.
    if (!replaceFile(directoryFile(group), directory) || !writeMenu(group)) {
        std::error_code ec;
        fs::remove(directoryFile(group), ec);
        return false;
    }
    active_ = group;
    return true;
}

// Takes an optional so that the result of an icon reader can be passed straight in; no picture
// gives no path.
std::optional<std::string> ProgramManager::storedIcon(const std::optional<std::string>& png) const {
    // An entry must be UTF-8 throughout, the icon file's path too.
    if (!png || !isUtf8(folders_.icons.string())) {
        return std::nullopt;
    }
    if (const auto stored = storeIcon(folders_.icons, *png)) {
        return stored->string();
    }
    return std::nullopt;
}

// Gives either the path of a stored icon file or the name of a theme icon, both of which an Icon
// key accepts. Storing the picture writes to the icon folder, so the call has an effect even if
// the entry is never written.
std::string ProgramManager::iconOf(const Item& item) const {
    // The icon path names the picture where it names an icon file; anything else it names
    // leaves the item its own.
    if (item.iconFile) {
        if (auto stored = storedIcon(iconFileContent(*item.iconFile))) {
            return *stored;
        }
    }
    switch (kindOf(item.program)) {
        case ItemKind::Program:
            if (auto stored = storedIcon(programIcon(item.program))) {
                return *stored;
            }
            return "application-x-executable";
        case ItemKind::HelpFile:
            return "help-browser";
        case ItemKind::Document:
            break;
    }
    return documentIconName(item.program);
}

// Uses argument 0 as the command line, 1 as the name, 2 as the icon path and 6 as the working
// folder. args must not be empty, as at(0) would throw; AddItem checks this first.
std::optional<ProgramManager::Item> ProgramManager::readItem(
    const std::vector<std::string>& args) const {
    const std::string commandLine = trimmed(args.at(0));
    if (commandLine.empty()) {
        return std::nullopt;
    }
    // A missing argument and a blank one read the same, so both get the default.
    auto arg = [&](std::size_t i) { return i < args.size() ? trimmed(args[i]) : std::string(); };
    Item item;
    std::size_t programEnd = commandLine.size();
    try {
        programEnd = programLength(commandLine);
        item.program = dos_.toHost(commandLine.substr(0, programEnd));
        // With no working folder given, the item starts in its program's own folder. A folder that
        // cannot be turned into a host path refuses the whole item.
        item.folder = arg(6).empty() ? item.program.parent_path() : dos_.toHost(arg(6));
    } catch (const dos::DosError&) {
        return std::nullopt;
    }
    // A try block of its own, so that a bad icon path does not refuse the item as a bad program
    // path does.
    try {
        if (!arg(2).empty()) {
            item.iconFile = dos_.toHost(arg(2));
        }
    } catch (const dos::DosError&) {
        // An icon path on no drive names no icon: the item shows its own.
    }
    item.arguments = splitBlanks(std::string_view(commandLine).substr(programEnd));
    item.name = arg(1);
    if (item.name.empty()) {
        // Program Manager's caption for an unnamed item: the file name without extension.
        const std::string file = item.program.filename().string();
        // The name is cut at the first dot: "setup.old.exe" gives "setup". Without a dot, find
        // returns npos and the whole name is kept.
        item.name = file.substr(0, file.find('.'));
    }
    return item;
}

std::size_t ProgramManager::programLength(const std::string& commandLine) const {
    // Names may hold blanks: the longest run of words that names a file is the path, the
    // words after it are arguments. With no such file the whole line is the path.
    std::vector<std::size_t> wordEnds;
    // Notes the position just after each word, so that a prefix ending there holds whole words and
    // no trailing blank.
    for (std::size_t i = 0; i < commandLine.size(); ++i) {
        const bool blank = commandLine[i] == ' ' || commandLine[i] == '\t';
        if (!blank && (i + 1 == commandLine.size() || commandLine[i + 1] == ' ' ||
                       commandLine[i + 1] == '\t')) {
            wordEnds.push_back(i + 1);
        }
    }
    // For "C:\MY GAMES\PLAY.EXE /s" the word ends are 5, 20 and 23. The full 23 characters name no
    // file, the first 20 do, so 20 is returned and "/s" is left as an argument.
    for (auto end = wordEnds.rbegin(); end != wordEnds.rend(); ++end) {
        std::error_code ec;
        try {
            if (fs::is_regular_file(dos_.toHost(commandLine.substr(0, *end)), ec)) {
                return *end;
            }
        } catch (const dos::DosError&) {
            // Not a path; a shorter run may be.
        }
    }
    return commandLine.size();
}

// Only a program receives the arguments from its command line; for a help file or a document they
// are dropped. The opener for documents is looked for in the help viewer's folder.
std::vector<std::string> ProgramManager::launchCommand(const Item& item) const {
    switch (kindOf(item.program)) {
        case ItemKind::Program: {
            std::vector<std::string> argv{item.program.string()};
            argv.insert(argv.end(), item.arguments.begin(), item.arguments.end());
            return argv;
        }
        case ItemKind::HelpFile:
            return {helpViewer_.string(), item.program.string()};
        case ItemKind::Document:
            break;
    }
    return {(helpViewer_.parent_path() / "opendocument").string(), item.program.string()};
}

// Needs an active group. isNew tells AddItem whether the menu must be rewritten, since a reused
// file is already listed there.
ProgramManager::ItemFile ProgramManager::itemFile(const std::string& name) const {
    const std::string stem = groupStem(*active_);
    const auto existing = numberedItems(folders_.applications, stem);
    // Re-installing must not double the icons: the same name takes the old item's place.
    for (const auto& [n, path] : existing) {
        // The names must match exactly, case included, for the old file to be reused.
        if (nameOfEntry(path) == name) {
            return {path, false};
        }
    }
    // One above the highest number, not the first gap: items 1 and 3 are followed by 4, which
    // keeps a new item last in the group.
    const int n = existing.empty() ? 1 : existing.rbegin()->first + 1;
    return {folders_.applications / (stem + "-" + std::to_string(n) + ".desktop"), true};
}

// argv must hold at least the program. Only the program's path may not contain '%'; the arguments
// may.
bool ProgramManager::launcherCanRead(const Item& item, const std::vector<std::string>& argv) {
    // Launchers refuse entries that are not UTF-8, and look for a program whose path holds
    // "%%" (the Exec form of '%') under that very name.
    return !item.name.empty() && isUtf8(item.name) && isUtf8(item.folder.string()) &&
           std::all_of(argv.begin(), argv.end(), [](const std::string& a) { return isUtf8(a); }) &&
           argv[0].find('%') == std::string::npos;
}

// Needs an active group, and stores the item's icon through iconOf while building the text.
std::string ProgramManager::entryText(const Item& item,
                                      const std::vector<std::string>& argv) const {
    // TryExec lets every launcher hide the item once its program is gone (an un-installed
    // trainer, a removed package's help viewer), not only those that look at Exec.
    return "[Desktop Entry]\nType=Application\nName=" + escapeValue(item.name) +
           "\nExec=" + execValue(argv) + "\nTryExec=" + escapeValue(argv[0]) +
           "\nPath=" + escapeValue(item.folder.string()) +
           "\nIcon=" + escapeValue(iconOf(item)) +
           "\nTerminal=false\nX-Kubos-Group=" + escapeValue(*active_) + "\n";
}

bool ProgramManager::AddItem(const std::vector<std::string>& args) {
    // The group is looked up again because another conversation may have deleted it since it
    // became active.
    if (!active_ || !groupExists(*active_) || args.empty()) {
        return false;
    }
    const auto item = readItem(args);
    if (!item) {
        return false;
    }
    const auto argv = launchCommand(*item);
    if (!launcherCanRead(*item, argv)) {
        return false;
    }
    // This comes after the checks because it stores the icon: an item refused above leaves no
    // picture behind.
    const std::string entry = entryText(*item, argv);
    const ItemFile file = itemFile(item->name);
    bool written = replaceFile(file.path, entry);
    // A new item shows only once the menu lists it. If the menu cannot be written, the entry is
    // removed too, or the next rewrite would list an item that was reported as failed.
    if (written && file.isNew && !writeMenu(*active_)) {
        std::error_code ec;
        fs::remove(file.path, ec);
        written = false;
    }
    // The icon the item had before, or the one written for an entry that failed.
    dropIconsNoItemShows();
    return written;
}

// An empty list and nothing mean different things: a folder that does not exist holds no entries,
// while one that cannot be read to its end gives nothing, so no icon is judged unused from a
// partial list.
std::optional<std::vector<fs::path>> ProgramManager::allItems() const {
    std::vector<fs::path> entries;
    std::error_code ec;
    if (!fs::exists(folders_.applications, ec) && !ec) {
        return entries;
    }
    fs::directory_iterator it(folders_.applications, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The prefix takes in the items of every group, not just the active one, since all groups
        // keep their pictures in one icon folder.
        if (name.starts_with(kPrefix) && name.ends_with(".desktop")) {
            entries.push_back(it->path());
        }
    }
    if (ec) {
        return std::nullopt;
    }
    return entries;
}

void ProgramManager::dropIconsNoItemShows() const {
    // Entries that cannot be read might show any icon.
    if (const auto items = allItems()) {
        dropUnusedIcons(folders_.icons, *items);
    }
}

bool ProgramManager::ShowGroup(const std::string& name, const std::string& showCommand) {
    // Cleared first, as in CreateGroup, so that items sent after a failed ShowGroup are refused.
    active_.reset();
    const std::string group = trimmed(name);
    const std::string number = trimmed(showCommand);
    int command = 0;
    const auto [end, err] = std::from_chars(number.data(), number.data() + number.size(), command);
    // The whole argument must be a number from 1 to 8: " 3 " passes once trimmed, while "3x", "0",
    // "9" and an empty one fail.
    if (err != std::errc() || end != number.data() + number.size() || command < 1 || command > 8 ||
        !groupExists(group)) {
        return false;
    }
    active_ = storedName(group);
    return true;
}

bool ProgramManager::DeleteGroup(const std::string& name) {
    const std::string group = trimmed(name);
    if (!groupExists(group)) {
        return false;
    }
    std::error_code ec;
    bool removed = true;
    for (const auto& item : itemsOf(group)) {
        // remove stands before && so that the remaining items are still tried after one fails.
        removed = fs::remove(item, ec) && removed;
    }
    fs::remove(directoryFile(group), ec);
    // The menu file goes after the items because groupExists depends on it: a deletion interrupted
    // earlier can be asked for again.
    removed = fs::remove(menuFile(group), ec) && removed;
    // Must follow the removal of the items, whose entries would still count as showing their
    // icons, and precede the folder clean-up, which needs the icon folder empty.
    dropIconsNoItemShows();
    // The menu folders this Program Manager made go once the last group has left them.
    for (const auto& folder :
         {folders_.mergedMenus, folders_.directories, folders_.applications, folders_.icons}) {
        folders::removeMadeFolderIfEmpty(folder);
    }
    // Stems are compared because the names may differ in case: deleting "GAMES" also ends an
    // active "Games". Any other active group stays active.
    if (active_ && groupStem(*active_) == groupStem(group)) {
        active_.reset();
    }
    return removed;
}

}  // namespace progman
