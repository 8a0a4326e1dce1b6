// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "launcher_rules.h"
#include "program_manager.h"

#include <QTemporaryDir>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kubos_fuzz {

// Program Manager's four menu folders in a temporary folder, with a file beside them that
// nothing may touch and a folder "drives" for the drives of the programs named.
class MenuTree {
  public:
    MenuTree();
    // Removes the tree by host names (Qt cannot name a file whose name is not UTF-8).
    ~MenuTree();

    const std::filesystem::path& root() const { return root_; }
    const progman::MenuFolders& folders() const { return folders_; }
    std::filesystem::path drives() const { return root_ / "drives"; }
    std::filesystem::path helpViewer() const { return root_ / "viewer" / "winhelp"; }

    // Empties the menu folders and plants links under the temporary names of group "Kubos"'s
    // files, which writing must replace, never follow.
    void reset();

    // Checks every promise on what Program Manager left in the tree: only files of the
    // kinds it writes, each valid for launchers, every item in a group with a menu, its Icon
    // an icon theme name or an icon file that some item shows and none is left unshown, no
    // temporary file left over, the file beside untouched. Returns each group's items (in no
    // particular order) by group name.
    std::map<std::string, std::vector<EntryKeys>> check() const;

  private:
    QTemporaryDir dir_;
    std::filesystem::path root_;
    progman::MenuFolders folders_;
};

}  // namespace kubos_fuzz
