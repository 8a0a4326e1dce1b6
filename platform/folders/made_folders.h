// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

// Folders the programs make in the user's home (menu folders, the help cache) and take away
// again once nothing is left in them, never one the user had.
namespace folders {

// The empty hidden file that marks a folder as made by Kubos.
inline constexpr char kMadeFolderMark[] = ".made-by-kubos";

// Makes folder and each missing folder leading to it, marking each one made here. True when
// folder is there afterwards.
bool makeFolders(const std::filesystem::path& folder);

// Removes folder, and then each folder leading to it, while it was made by makeFolders and
// holds nothing but its mark; stops at the first that is not so. A folder already gone is
// passed over.
void removeMadeFolderIfEmpty(const std::filesystem::path& folder);

}  // namespace folders
