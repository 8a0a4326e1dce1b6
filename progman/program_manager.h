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
// Files of a group (slug: the name in lower case, other characters than a-z and 0-9 as _xx):
//   <config>/menus/applications-merged/kubos-progman-<slug>.menu   the submenu
//   <data>/desktop-directories/kubos-progman-<slug>.directory      its name and icon
//   <data>/applications/kubos-progman-<slug>-<n>.desktop           item n, from 1
namespace progman {

struct MenuFolders {
    std::filesystem::path applications;  // desktop entries
    std::filesystem::path directories;   // submenu names
    std::filesystem::path mergedMenus;   // menu fragments merged into the launcher

    // From $XDG_DATA_HOME and $XDG_CONFIG_HOME (defaults ~/.local/share and ~/.config).
    static MenuFolders fromEnvironment();
};

// File name stem shared by all files of a group.
std::string groupStem(std::string_view groupName);

class ProgramManager {
  public:
    // DOS paths of items are turned into host paths through dos; help files (.HLP) open with
    // helpViewer, other documents with xdg-open.
    ProgramManager(MenuFolders folders, const dos::Dos& dos, std::filesystem::path helpViewer);

    // Parses text and carries out its commands in order. False when the text is malformed
    // (then nothing is done) or a command fails (the commands before it stay done).
    bool Execute(std::string_view text);

    // Creates the group, or only makes it active when it exists. False for an empty name.
    bool CreateGroup(const std::string& name);
    // Adds an item to the active group: args as AddItem takes them (command line, name, icon
    // path, icon index, x, y, default folder, hot key, minimise). Programs (.EXE, .COM, .BAT,
    // .PIF) start in the default folder or their own; documents open with their program.
    // False without an active group or when a path names no drive.
    bool AddItem(const std::vector<std::string>& args);
    // Makes an existing group active; showCommand must be a number from 1 to 8.
    bool ShowGroup(const std::string& name, const std::string& showCommand);
    // Removes every file of an existing group.
    bool DeleteGroup(const std::string& name);

    // Name of the group AddItem adds to, if any.
    std::optional<std::string> activeGroup() const { return active_; }

    const MenuFolders& folders() const { return folders_; }
    // The desktop entries of a group, in the order they were added.
    std::vector<std::filesystem::path> itemsOf(const std::string& groupName) const;
    bool groupExists(const std::string& groupName) const;

  private:
    bool run(const Command& command);
    bool writeMenu(const std::string& groupName) const;
    std::filesystem::path menuFile(const std::string& groupName) const;
    std::filesystem::path directoryFile(const std::string& groupName) const;

    MenuFolders folders_;
    const dos::Dos& dos_;
    std::filesystem::path helpViewer_;
    std::optional<std::string> active_;
};

}  // namespace progman
