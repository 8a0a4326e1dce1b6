// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string_view>

namespace progman {

// Replaces path with content: writes ".<name>.new" beside it, created exclusively and never
// through a link, then renames it over path, so a desktop watching the folder never reads
// half a file and a link planted under either name is replaced, not followed. Creates the
// folder when missing. False when anything failed; path is then as it was.
bool replaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace progman
