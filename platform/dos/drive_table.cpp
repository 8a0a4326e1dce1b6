// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drive_table.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace dos {
namespace fs = std::filesystem;

namespace {

std::optional<std::size_t> indexOf(char letter) {
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
    const auto upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    if (upper < 'A' || upper > 'Z') {
        return std::nullopt;
    }
    return static_cast<std::size_t>(upper - 'A');
}

// weakly_canonical resolves links in the part of the path that exists and keeps the rest, so a
// folder need not exist to be mapped. If that fails, the absolute path is used with its links
// unresolved.
fs::path normalised(const fs::path& folder) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (ec || p.empty()) {
        p = fs::absolute(folder).lexically_normal();
    }
    // A trailing separator would make prefix tests fail.
    if (p.has_relative_path() && p.filename().empty()) {
        // "/home/u/" ends in an empty name and becomes "/home/u"; the root "/" has no relative
        // part and stays as it is.
        p = p.parent_path();
    }
    return p;
}

// The names of host below folder, when host lies inside it.
std::optional<fs::path> relativeInside(const fs::path& host, const fs::path& folder) {
    auto h = host.begin();
    // Comparing whole names rather than characters keeps /home/user2 from counting as inside
    // /home/user.
    for (auto f = folder.begin(); f != folder.end(); ++f, ++h) {
        if (h == host.end() || *h != *f) {
            return std::nullopt;
        }
    }
    fs::path rest;
    for (; h != host.end(); ++h) {
        if (!h->empty()) {
            rest /= *h;
        }
    }
    // When both paths are equal this is an empty path, which still counts as inside, unlike
    // nullopt.
    return rest;
}

}  // namespace

bool isInstallationDisk(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / kDiskLabelFile, ec);
}

namespace {

// Where an installation disk installed for the desktop lies: lib/kubos/disk of the prefix
// whose data folder is the user's, then of each prefix whose data folder is a system one (the
// freedesktop base directories, each <prefix>/share).
std::vector<fs::path> installedDisks(const DriveTable::Environment& env) {
    std::vector<fs::path> dataFolders;
    if (auto home = env("XDG_DATA_HOME"); home && !home->empty()) {
        dataFolders.emplace_back(*home);
    } else if (auto userHome = env("HOME"); userHome && !userHome->empty()) {
        dataFolders.push_back(fs::path(*userHome) / ".local" / "share");
    }
    auto dirs = env("XDG_DATA_DIRS");
    std::string list = dirs && !dirs->empty() ? *dirs : "/usr/local/share:/usr/share";
    // With "/a::/b" the pieces start at 0, 3 and 4; the empty one at 3 is skipped, and after the
    // last one start is 7, past the size of 6, which ends the loop.
    for (std::size_t start = 0; start <= list.size();) {
        const auto end = std::min(list.find(':', start), list.size());
        if (end > start) {
            dataFolders.emplace_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    std::vector<fs::path> disks;
    for (auto folder : dataFolders) {
        folder = folder.lexically_normal();
        if (folder.filename().empty()) {
            folder = folder.parent_path();
        }
        // "/usr/local/share" gives /usr/local/lib/kubos/disk; a data folder with another last name
        // reveals no prefix and is passed over.
        if (folder.filename() == "share") {
            disks.push_back(folder.parent_path() / "lib" / "kubos" / "disk");
        }
    }
    return disks;
}

}  // namespace

DriveTable DriveTable::fromEnvironment(const fs::path& startFolder) {
    return fromEnvironment(
        [](const std::string& name) -> std::optional<std::string> {
            const char* value = std::getenv(name.c_str());
            if (value == nullptr) {
                return std::nullopt;
            }
            return std::string(value);
        },
        startFolder);
}

DriveTable DriveTable::fromEnvironment(const Environment& env, const fs::path& startFolder) {
    DriveTable table;
    // Explicit settings go first, so the defaults below fill only letters that are still free.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (auto value = env(std::string("KUBOS_DRIVE_") + letter); value && !value->empty()) {
            table.map(letter, *value);
        }
    }
    if (!table.isMapped('C')) {
        if (auto home = env("HOME"); home && !home->empty()) {
            table.map('C', *home);
        }
    }
    // C: must be settled by now, since locate and driveOf consult the table. The label test stands
    // apart from them, so a labelled disk inside the C: folder still becomes A:.
    if (!startFolder.empty() && !table.isMapped('A') &&
        (isInstallationDisk(startFolder) || !table.driveOf(table.locate(startFolder)))) {
        table.map('A', startFolder);
    }
    // Otherwise the disk installed with the programs sits in drive A:, so a setup started
    // from an installed folder finds it when it asks for the disk.
    for (const auto& disk : installedDisks(env)) {
        // Tested on every pass, so the first labelled disk wins and an A: mapped earlier is never
        // replaced.
        if (table.isMapped('A')) {
            break;
        }
        if (isInstallationDisk(disk)) {
            table.map('A', disk);
        }
    }
    return table;
}

void DriveTable::map(char letter, const fs::path& folder) {
    if (auto i = indexOf(letter)) {
        folders_[*i] = normalised(folder);
    }
}

void DriveTable::unmap(char letter) {
    if (auto i = indexOf(letter)) {
        folders_[*i].reset();
    }
}

std::optional<fs::path> DriveTable::folder(char letter) const {
    if (auto i = indexOf(letter)) {
        return folders_[*i];
    }
    return std::nullopt;
}

std::optional<char> DriveTable::driveOf(const fs::path& host) const {
    const fs::path h = host.lexically_normal();
    std::optional<char> best;
    std::size_t bestDepth = 0;
    for (std::size_t i = 0; i < folders_.size(); ++i) {
        if (!folders_[i] || !relativeInside(h, *folders_[i])) {
            continue;
        }
        const auto depth =
            static_cast<std::size_t>(std::distance(folders_[i]->begin(), folders_[i]->end()));
        // Depth counts path elements, the root included: /home/u has 3 and /home/u/games has 4, so
        // the latter wins for a host inside it. On a tie the earlier letter stays.
        if (!best || depth > bestDepth) {
            best = static_cast<char>('A' + i);
            bestDepth = depth;
        }
    }
    return best;
}

// If C: is /home/u and /home/u/app links to /opt/app, the canonical path lies on no drive. With
// kept at 1, only /home/u is resolved and app is appended as spelt, which gives /home/u/app on C:.
fs::path DriveTable::locate(const fs::path& folder) const {
    const fs::path canonical = normalised(folder);
    if (driveOf(canonical)) {
        return canonical;
    }
    const fs::path given = fs::absolute(folder).lexically_normal();
    std::vector<fs::path> names;
    for (const auto& name : given.relative_path()) {
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    // Resolve all but the last `kept` names, keep those as spelt.
    for (std::size_t kept = 1; kept <= names.size(); ++kept) {
        fs::path leading = given.root_path();
        for (std::size_t i = 0; i + kept < names.size(); ++i) {
            leading /= names[i];
        }
        fs::path candidate = normalised(leading);
        for (std::size_t i = names.size() - kept; i < names.size(); ++i) {
            candidate /= names[i];
        }
        if (driveOf(candidate)) {
            return candidate;
        }
    }
    return canonical;
}

std::optional<std::string> DriveTable::toDos(const fs::path& host) const {
    const fs::path h = host.lexically_normal();
    const auto letter = driveOf(h);
    if (!letter) {
        return std::nullopt;
    }
    std::string dos{*letter, ':', '\\'};
    // driveOf returns only a mapped letter whose folder holds h, so both optionals dereferenced
    // here have a value.
    const auto rest = relativeInside(h, *folder(*letter));
    bool first = true;
    for (const auto& name : *rest) {
        if (!first) {
            dos += '\\';
        }
        dos += name.string();
        first = false;
    }
    return dos;
}

}  // namespace dos
