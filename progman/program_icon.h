// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// The icon a program carries in its own file, as a program's resources once held it: a PNG
// in the ELF section kIconSection (put there at build time with objcopy --add-section).
namespace progman {

inline constexpr char kIconSection[] = ".icon";
// Larger sections are no icon a launcher should be handed.
inline constexpr std::size_t kMaxIconBytes = 1 << 20;

// The PNG of program's icon section; nothing when program is no regular ELF file (32 or 64
// bit, either byte order), carries no such section, or the section is no PNG within the
// size limit. Every offset is checked against the file, so any file may be handed in.
std::optional<std::string> programIcon(const std::filesystem::path& program);

// The PNG an icon file holds: a program's icon (as programIcon reads it), or the whole of a
// PNG file within the size limit; nothing for any other file.
std::optional<std::string> iconFileContent(const std::filesystem::path& file);

}  // namespace progman
