// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

// The help project in a folder of the build tree, from the topics' folder: the English
// topics with their figures filled in and their pictures, the other project files as they
// are, and a folder of the same for each translation ("de/"), which holds a translation of
// every English topic and a project file of its own; the style sheet and the context map
// are the English ones.
namespace figures {

// Throws std::runtime_error naming the file when a topic's figure is unknown or a sum it
// states does not hold, when a translation lacks a topic or has one English has not, or when
// a translated topic writes other numbers or figures than its English topic does.
void buildProject(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace figures
