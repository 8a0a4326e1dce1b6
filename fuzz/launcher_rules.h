// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How desktop launchers read desktop entries and menu files, written strictly from the
// Desktop Entry and Desktop Menu specifications (and what GLib refuses besides), as an
// oracle for what Program Manager writes.
namespace kubos_fuzz {

// A string value as a reader takes it: \s \n \t \r \\ stand for their characters. Nothing
// when a backslash starts no known escape.
std::optional<std::string> unescape(std::string_view value);

// An unescaped Exec value split as a launcher splits it, strictly: arguments separated by
// one space, reserved characters only inside double quotes, inside which a backslash may
// only escape '"', '`', '$' or '\'; "%%" is a literal '%' and any other field code is an
// error. Nothing when the line breaks one of these rules.
std::optional<std::vector<std::string>> splitExec(std::string_view line);

// The keys of a desktop entry file (".desktop" or ".directory"), values unescaped, or a
// description of the first rule it breaks: UTF-8, one [Desktop Entry] group, keys once
// each, valid escapes, Type matching the file kind, a Name; for applications an Exec that
// splits and whose program GLib can look up (no '%' in it), an absolute Path, an Icon that
// is a name or an absolute path.
struct EntryKeys {
    std::vector<std::pair<std::string, std::string>> keys;
    std::string problem;  // empty when the file keeps every rule
    std::string value(std::string_view key) const;
};
EntryKeys ReadEntry(const std::string& content, bool directory);

// The problem of a menu file merged into the launcher's applications menu, or empty: well
// formed XML, <Menu> "Applications" holding one <Menu> whose <Name> is not blank and holds
// no '/', whose <Directory> and every <Filename> name files of directories and
// applications. groupName receives the submenu's name.
std::string menuProblem(const std::string& content, const std::filesystem::path& directories,
                        const std::filesystem::path& applications, std::string& groupName);

}  // namespace kubos_fuzz
