// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu_tree.h"

#include "fuzz_targets.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

namespace kubos_fuzz {

namespace fs = std::filesystem;

namespace {

constexpr char kOutside[] = "outside";
constexpr char kOutsideContent[] = "not Program Manager's";

// A file that cannot be opened reads as empty, so check() also notices when the file beside the
// menu folders has been deleted.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A name of the freedesktop icon naming scheme: words of a-z and 0-9 joined by '-'.
bool isThemeName(const std::string& name) {
    if (name.empty() || name.front() == '-' || name.back() == '-' ||
        name.find("--") != std::string::npos) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// The size must be greater than both parts together, so something has to stand between them and
// they cannot overlap: kubos-progman-.menu is refused, kubos-progman-a.menu is accepted.
bool hasSuffix(const std::string& name, std::string_view prefix, std::string_view suffix) {
    return name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) &&
           name.ends_with(suffix);
}

}  // namespace

// root_ is built from dir_, so dir_ has to stay declared before it in the class. The four menu
// folders are only named here; reset() creates them and must run before anything is written to
// them.
MenuTree::MenuTree() : root_(dir_.path().toStdString()) {
    Check(dir_.isValid(), "no temporary folder");
    const fs::path menu = root_ / "menu";
    folders_ = {menu / "applications", menu / "desktop-directories", menu / "merged",
                menu / "icons"};
    // The drives lie beside "menu", not in it, so what is put there once outlasts each reset().
    fs::create_directories(drives());
    std::ofstream(root_ / kOutside) << kOutsideContent;
}

MenuTree::~MenuTree() {
    std::error_code ec;
    // The form with an error code is used so that a failed removal does not throw out of the
    // destructor.
    fs::remove_all(root_, ec);
}

// Only "menu" is emptied. The file beside it is not written anew, so a change made to it stays
// visible to every later check(). Removing the tree deletes the planted links themselves, not the
// file they lead to.
void MenuTree::reset() {
    std::error_code ec;
    fs::remove_all(root_ / "menu", ec);
    for (const auto& folder : folders_.all()) {
        fs::create_directories(folder, ec);
    }
    const fs::path outside = root_ / kOutside;
    // Each link leads to the file beside the menu folders. A writer that opened one of these names
    // and followed it would overwrite that file, which the first test in check() would then
    // report.
    fs::create_symlink(outside, folders_.applications / ".kubos-progman-kubos-1.desktop.new", ec);
    fs::create_symlink(outside, folders_.mergedMenus / ".kubos-progman-kubos.menu.new", ec);
    fs::create_symlink(outside, folders_.directories / ".kubos-progman-kubos.directory.new", ec);
}

// One walk over the tree tests each file by itself and collects names, icons and items. What ties
// files to each other is tested after the walk, because directory iteration gives no order: an
// item may turn up before its menu.
std::map<std::string, std::vector<EntryKeys>> MenuTree::check() const {
    Check(ReadAll(root_ / kOutside) == kOutsideContent, "a file outside the menu folders changed");
    std::map<std::string, std::vector<EntryKeys>> groups;
    std::map<std::string, std::string> directoryNames;  // stem -> Name
    std::set<std::string> menuGroups;
    std::set<fs::path> iconFiles;
    std::set<fs::path> iconsShown;
    const auto all = folders_.all();
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(root_, ec)) {
        const fs::path& p = e.path();
        const std::string name = p.filename().string();
        const fs::path folder = p.parent_path();
        if (p == root_ / kOutside || p == root_ / "menu" ||
            std::find(all.begin(), all.end(), p) != all.end() ||
            p.string().starts_with(root_.string() + "/drives")) {
            continue;
        }
        // Links have to be sorted out first, because is_regular_file() follows them and a planted
        // link would pass for an ordinary file.
        if (e.is_symlink()) {
            // Only links planted by reset() may remain, under names nothing wrote.
            Check(name.starts_with(".kubos-progman-kubos") && name.ends_with(".new"),
                  "a link Program Manager made");
            continue;
        }
        Check(e.is_regular_file(), "something other than a file in the menu folders");
        // With any other folder refused here, the last branch below needs no test of its own for
        // the applications folder.
        Check(std::find(all.begin(), all.end(), folder) != all.end(),
              "a file outside Program Manager's folders");
        Check(!name.starts_with("."), "a temporary file left over");
        const std::string content = ReadAll(p);
        if (folder == folders_.icons) {
            Check(name.ends_with(".png") && content.starts_with("\x89PNG"),
                  "an icon that is no PNG");
            iconFiles.insert(p);
        } else if (folder == folders_.directories) {
            Check(hasSuffix(name, "kubos-progman-", ".directory"), "a directory file's name");
            const auto keys = ReadEntry(content, true);
            Check(keys.problem.empty(), keys.problem);
            // 10 is the length of ".directory": kubos-progman-x.directory is kept under
            // kubos-progman-x, the form in which groupStem() is looked up at the end.
            directoryNames[name.substr(0, name.size() - 10)] = keys.value("Name");
        } else if (folder == folders_.mergedMenus) {
            Check(hasSuffix(name, "kubos-progman-", ".menu"), "a menu file's name");
            std::string group;
            const std::string problem =
                menuProblem(content, folders_.directories, folders_.applications, group);
            Check(problem.empty(), problem);
            // The stem is worked out again from the <Name> inside the file, so a file name and
            // content that belong to different groups are caught.
            Check(progman::groupStem(group) + ".menu" == name, "a menu under another group's name");
            menuGroups.insert(group);
        } else {
            Check(hasSuffix(name, "kubos-progman-", ".desktop"), "a desktop entry's name");
            auto keys = ReadEntry(content, false);
            Check(keys.problem.empty(), keys.problem);
            const std::string group = keys.value("X-Kubos-Group");
            // The '-' after the stem keeps apart groups of which one stem begins with the other:
            // an item of stem ab does not pass for one of stem a.
            Check(name.starts_with(progman::groupStem(group) + "-"), "an item under another name");
            const fs::path icon = keys.value("Icon");
            if (icon.is_absolute()) {
                Check(icon.parent_path() == folders_.icons,
                      "an icon file outside the icons folder");
                // A set, so several items may show the same icon file; the comparison after the
                // walk needs each file shown at least once.
                iconsShown.insert(icon);
            } else {
                Check(isThemeName(icon.string()), "an Icon that is no icon theme name");
            }
            // The group name and the icon were copied out above, so keys can be moved from here.
            groups[group].push_back(std::move(keys));
        }
    }
    for (const auto& [group, items] : groups) {
        Check(menuGroups.count(group) == 1, "items of a group that has no menu");
    }
    // Icon files belong to the items: each shown by one, none left when the last goes.
    Check(iconFiles == iconsShown, "an icon file no item shows, or an item's icon missing");
    for (const auto& group : menuGroups) {
        const auto name = directoryNames.find(progman::groupStem(group));
        Check(name != directoryNames.end() && name->second == group,
              "a menu whose directory file is missing or names another group");
        // Indexing adds an empty list where there is none, so a group that has a menu but no items
        // is still in the result.
        groups[group];
    }
    return groups;
}

}  // namespace kubos_fuzz
