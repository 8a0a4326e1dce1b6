// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "made_folders.h"

#include <fstream>
#include <vector>

namespace folders {
namespace fs = std::filesystem;

bool makeFolders(const fs::path& folder) {
    // The path is made absolute first, so that climbing by parent_path ends at the root even for a
    // relative folder.
    const fs::path absolute = fs::absolute(folder).lexically_normal();
    std::vector<fs::path> missing;
    std::error_code ec;
    // symlink_status doesn't follow links, so a dangling link counts as present and ends the
    // climb.
    for (fs::path p = absolute; !p.empty() && !fs::exists(fs::symlink_status(p, ec));
         p = p.parent_path()) {
        if (p == p.parent_path()) {
            break;
        }
        missing.push_back(p);
    }
    // The climb gathered the deepest folder first. With .config present, menus/applications-merged
    // gives applications-merged, then menus; walking backwards makes menus first, as
    // create_directory needs the parent.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // Another program may make it meanwhile: then it is not ours.
        if (!fs::create_directory(*it, ec)) {
            continue;
        }
        std::ofstream(*it / kMadeFolderMark);
    }
    return fs::is_directory(absolute, ec);
}

void removeMadeFolderIfEmpty(const fs::path& folder) {
    std::error_code ec;
    for (fs::path p = fs::absolute(folder).lexically_normal(); p != p.parent_path();
         p = p.parent_path()) {
        const auto status = fs::symlink_status(p, ec);
        if (status.type() == fs::file_type::not_found) {
            continue;  // gone already; the folders leading to it may be left empty
        }
        // Neither the folder nor its mark may be a symbolic link.
        if (fs::is_symlink(status) ||
            !fs::is_regular_file(fs::symlink_status(p / kMadeFolderMark, ec))) {
            return;
        }
        for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().filename() != kMadeFolderMark) {
                return;
            }
        }
        // The mark goes first, since remove takes a directory only when it is empty.
        if (ec || !fs::remove(p / kMadeFolderMark, ec) || !fs::remove(p, ec)) {
            return;
        }
    }
}

}  // namespace folders
