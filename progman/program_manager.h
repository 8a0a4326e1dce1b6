// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "command_parser.h"
#include "dos.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Program Manager on the freedesktop menus: a group is a submenu of the program launcher,
// an item a desktop entry in it.
//
// Files of a group (slug: the name in lower case, other characters than a-z and 0-9 as _xx;
// a slug too long for a file name is cut and ends in a hash of the whole name):
//   <config>/menus/applications-merged/kubos-progman-<slug>.menu   the submenu
//   <data>/desktop-directories/kubos-progman-<slug>.directory      its name and icon
//   <data>/applications/kubos-progman-<slug>-<n>.desktop           item n, from 1
//   <data>/kubos-progman-icons/<hash>.png                            programs' own icons, shared
//                                                                   by the items showing them
namespace progman {

struct MenuFolders {
    std::filesystem::path applications;  // desktop entries
    std::filesystem::path directories;   // submenu names
    std::filesystem::path mergedMenus;   // menu fragments merged into the launcher
    std::filesystem::path icons;         // icons taken from the items' program files

    // From $XDG_DATA_HOME and $XDG_CONFIG_HOME (defaults ~/.local/share and ~/.config).
    // Nothing when a folder has no absolute place: such a variable unset and $HOME unset or
    // relative.
    static std::optional<MenuFolders> fromEnvironment();
    // All four folders, for checks that no file lands elsewhere.
    std::vector<std::filesystem::path> all() const {
        return {applications, directories, mergedMenus, icons};
    }
};

// File name stem shared by all files of a group; at most kMaxStemBytes bytes.
std::string groupStem(std::string_view groupName);
inline constexpr std::size_t kMaxStemBytes = 200;

// Why a group name cannot be a submenu, or nothing when it can: blank, a '/' (a menu's
// name cannot hold one), not UTF-8 text, or a character XML cannot carry.
std::optional<std::string> groupNameProblem(std::string_view trimmedName);

class ProgramManager {
  public:
    // DOS paths of items are turned into host paths through dos; help files (.HLP) open with
    // helpViewer, other documents with the platform's opendocument beside it (the desktop's
    // program for them, or their text where there is none).
    ProgramManager(MenuFolders folders, const dos::Dos& dos, std::filesystem::path helpViewer);

    // Parses text and carries out its commands in order. False when the text is malformed
    // (then nothing is done) or a command fails (the commands before it stay done).
    bool Execute(std::string_view text);

    // Creates the group, or only makes it active when it exists. A name that cannot be a
    // group fails and leaves no group active.
    bool CreateGroup(const std::string& name);
    // Adds an item to the active group: args as AddItem takes them (command line, name, icon
    // path, icon index, x, y, default folder, hot key, minimise). An item of the same name
    // in the group is replaced in its place. Programs (.EXE, .COM, .BAT, .PIF) start in the
    // default folder or their own; documents open with their program. The command line is
    // the longest run of its words that names an existing file, then its arguments. The
    // item shows the icon its icon path names when that is an icon file (a program carrying
    // an icon, or a PNG file; one icon each, so the icon index is not read), else the icon
    // its program file carries, else the icon theme's for its type. False
    // without an active group, when a path names no drive, or when the entry could not be
    // read by a launcher (text that is not UTF-8, a '%' in the program's path).
    bool AddItem(const std::vector<std::string>& args);
    // Makes an existing group active; showCommand must be a number from 1 to 8. On failure
    // no group is active.
    bool ShowGroup(const std::string& name, const std::string& showCommand);
    // Removes every file of an existing group, and icon files no other item shows.
    bool DeleteGroup(const std::string& name);

    // Name of the group AddItem adds to, if any.
    std::optional<std::string> activeGroup() const { return active_; }

    const MenuFolders& folders() const { return folders_; }
    // The desktop entries of a group, in the order they were added.
    std::vector<std::filesystem::path> itemsOf(const std::string& groupName) const;
    bool groupExists(const std::string& groupName) const;

  private:
    // An AddItem command read: what runs, with which arguments, where, under which name.
    struct Item {
        std::filesystem::path program;
        std::vector<std::string> arguments;
        std::filesystem::path folder;
        std::string name;
        std::optional<std::filesystem::path> iconFile;  // the icon path, when it maps
    };
    struct ItemFile {
        std::filesystem::path path;
        bool isNew;
    };

    bool run(const Command& command);
    // Nothing when a path names no drive or the command line is blank.
    std::optional<Item> readItem(const std::vector<std::string>& args) const;
    // How many characters of commandLine name the program (see AddItem).
    std::size_t programLength(const std::string& commandLine) const;
    // What a launcher runs for the item.
    std::vector<std::string> launchCommand(const Item& item) const;
    static bool launcherCanRead(const Item& item, const std::vector<std::string>& argv);
    // The item's desktop entry in the active group; writes its program's icon file.
    std::string entryText(const Item& item, const std::vector<std::string>& argv) const;
    // The active group's entry named name, or the next free one.
    ItemFile itemFile(const std::string& name) const;
    // Desktop entries of every group; nothing when their folder cannot be read.
    std::optional<std::vector<std::filesystem::path>> allItems() const;
    void dropIconsNoItemShows() const;
    bool writeMenu(const std::string& groupName) const;
    std::filesystem::path menuFile(const std::string& groupName) const;
    std::filesystem::path directoryFile(const std::string& groupName) const;
    // The name an existing group was made with (names match regardless of case).
    std::string storedName(const std::string& group) const;
    // The Icon value for an item: the icon file's or the program's own icon as a file of
    // Program Manager's (absolute path), else a theme name.
    std::string iconOf(const Item& item) const;
    // png written to the icons folder: its absolute path, or nothing.
    std::optional<std::string> storedIcon(const std::optional<std::string>& png) const;

    MenuFolders folders_;
    const dos::Dos& dos_;
    std::filesystem::path helpViewer_;
    std::optional<std::string> active_;
};

}  // namespace progman
