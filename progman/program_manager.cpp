#include "program_manager.h"

#include "desktop_entry.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>

namespace progman {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "kubos-progman-";

fs::path xdgFolder(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    // Relative values are invalid and must be ignored.
    if (value != nullptr && value[0] == '/') {
        return value;
    }
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : "/") / fallbackUnderHome;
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

// Writes content beside path and renames it over, so a desktop watching the folder never
// reads half a file.
bool writeAtomically(const fs::path& path, const std::string& content) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.parent_path() / ("." + path.filename().string() + ".new");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << content;
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

// The number n of "<stem>-<n>.desktop", or nothing for other names.
std::optional<int> itemNumber(const std::string& fileName, const std::string& stem) {
    const std::string head = stem + "-";
    const std::string tail = ".desktop";
    if (fileName.size() <= head.size() + tail.size() || fileName.rfind(head, 0) != 0 ||
        !fileName.ends_with(tail)) {
        return std::nullopt;
    }
    const std::string digits =
        fileName.substr(head.size(), fileName.size() - head.size() - tail.size());
    int n = 0;
    const auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (err != std::errc() || end != digits.data() + digits.size() || n < 1) {
        return std::nullopt;
    }
    return n;
}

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

enum class ItemKind { Program, HelpFile, Document };

ItemKind kindOf(const fs::path& host) {
    const std::string ext = lower(host.extension().string());
    if (ext == ".exe" || ext == ".com" || ext == ".bat" || ext == ".pif") {
        return ItemKind::Program;
    }
    return ext == ".hlp" ? ItemKind::HelpFile : ItemKind::Document;
}

}  // namespace

MenuFolders MenuFolders::fromEnvironment() {
    const fs::path data = xdgFolder("XDG_DATA_HOME", ".local/share");
    const fs::path config = xdgFolder("XDG_CONFIG_HOME", ".config");
    return {data / "applications", data / "desktop-directories",
            config / "menus" / "applications-merged"};
}

std::string groupStem(std::string_view groupName) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string stem(kPrefix);
    for (const char c : groupName) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) && u < 0x80) {
            stem += static_cast<char>(std::tolower(u));
        } else {
            stem += '_';
            stem += hex[u >> 4];
            stem += hex[u & 0xf];
        }
    }
    return stem;
}

ProgramManager::ProgramManager(MenuFolders folders, const dos::Dos& dos, fs::path helpViewer)
    : folders_(std::move(folders)), dos_(dos), helpViewer_(std::move(helpViewer)) {}

fs::path ProgramManager::menuFile(const std::string& groupName) const {
    return folders_.mergedMenus / (groupStem(groupName) + ".menu");
}

fs::path ProgramManager::directoryFile(const std::string& groupName) const {
    return folders_.directories / (groupStem(groupName) + ".directory");
}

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
        const std::string id = item.filename().string();
        menu += "      <Filename>" + id + "</Filename>\n";
        layout += "      <Filename>" + id + "</Filename>\n";
    }
    // Items in the order they were added, as Program Manager shows them.
    menu += "    </Include>\n    <Layout>\n" + layout +
            "      <Merge type=\"all\"/>\n    </Layout>\n  </Menu>\n</Menu>\n";
    return writeAtomically(menuFile(groupName), menu);
}

bool ProgramManager::CreateGroup(const std::string& name) {
    const std::string group = trimmed(name);
    if (group.empty()) {
        return false;
    }
    if (!groupExists(group)) {
        const std::string directory =
            "[Desktop Entry]\nType=Directory\nName=" + escapeValue(group) + "\nIcon=folder\n";
        if (!writeAtomically(directoryFile(group), directory) || !writeMenu(group)) {
            return false;
        }
    }
    active_ = group;
    return true;
}

bool ProgramManager::AddItem(const std::vector<std::string>& args) {
    if (!active_ || !groupExists(*active_) || args.empty()) {
        return false;
    }
    const auto words = splitBlanks(args[0]);
    if (words.empty()) {
        return false;
    }
    auto arg = [&](std::size_t i) { return i < args.size() ? trimmed(args[i]) : std::string(); };
    fs::path program;
    fs::path folder;
    try {
        program = dos_.toHost(words[0]);
        folder = arg(6).empty() ? program.parent_path() : dos_.toHost(arg(6));
    } catch (const dos::DosError&) {
        return false;
    }
    std::string name = arg(1);
    if (name.empty()) {
        // Program Manager's caption for an unnamed item: the file name without extension.
        const std::string file = words[0].substr(words[0].find_last_of("\\:") + 1);
        name = file.substr(0, file.find('.'));
    }
    std::vector<std::string> argv;
    std::string icon;
    switch (kindOf(program)) {
        case ItemKind::Program:
            argv.push_back(program.string());
            argv.insert(argv.end(), words.begin() + 1, words.end());
            icon = "application-x-executable";
            break;
        case ItemKind::HelpFile:
            argv = {helpViewer_.string(), program.string()};
            icon = "help-browser";
            break;
        case ItemKind::Document:
            argv = {"xdg-open", program.string()};
            icon = "text-x-generic";
            break;
    }
    const std::string stem = groupStem(*active_);
    const auto existing = numberedItems(folders_.applications, stem);
    const int n = existing.empty() ? 1 : existing.rbegin()->first + 1;
    const std::string entry = "[Desktop Entry]\nType=Application\nName=" + escapeValue(name) +
                              "\nExec=" + execValue(argv) +
                              "\nPath=" + escapeValue(folder.string()) + "\nIcon=" + icon +
                              "\nTerminal=false\nX-Kubos-Group=" + escapeValue(*active_) + "\n";
    const fs::path file = folders_.applications / (stem + "-" + std::to_string(n) + ".desktop");
    if (!writeAtomically(file, entry)) {
        return false;
    }
    if (!writeMenu(*active_)) {
        std::error_code ec;
        fs::remove(file, ec);
        return false;
    }
    return true;
}

bool ProgramManager::ShowGroup(const std::string& name, const std::string& showCommand) {
    const std::string group = trimmed(name);
    const std::string number = trimmed(showCommand);
    int command = 0;
    const auto [end, err] = std::from_chars(number.data(), number.data() + number.size(), command);
    if (err != std::errc() || end != number.data() + number.size() || command < 1 || command > 8 ||
        !groupExists(group)) {
        return false;
    }
    active_ = group;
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
        removed = fs::remove(item, ec) && removed;
    }
    fs::remove(directoryFile(group), ec);
    removed = fs::remove(menuFile(group), ec) && removed;
    if (active_ && groupStem(*active_) == groupStem(group)) {
        active_.reset();
    }
    return removed;
}

}  // namespace progman
