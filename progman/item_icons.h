// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Icon files of the items: a program's own icon is written into a folder of Program
// Manager's, under a name taken from its content, so items that show the same icon share one
// file. The files belong to the items: one that no item names any more is removed.
namespace progman {

// Writes png into folder as "<hash of png>.png" (unless that very file is there) and returns
// its absolute path; nothing when it cannot be written.
std::optional<std::filesystem::path> storeIcon(const std::filesystem::path& folder,
                                               std::string_view png);

// Removes every file of folder that is not the Icon of one of entries (desktop entries), and
// the folder itself once it is empty.
void dropUnusedIcons(const std::filesystem::path& folder,
                     const std::vector<std::filesystem::path>& entries);

// The desktop icon theme's name for a document of this file's type, found by its name
// ("text-x-generic" for a text file, and for a type the MIME database does not know).
std::string documentIconName(const std::filesystem::path& document);

}  // namespace progman
