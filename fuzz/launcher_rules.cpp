// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "launcher_rules.h"

#include "desktop_entry.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <set>

namespace kubos_fuzz {

namespace fs = std::filesystem;

std::optional<std::string> unescape(std::string_view value) {
    return progman::unescapeValue(value);
}

// Each turn of the outer loop takes one argument: the space before it, its quoted or bare text,
// then its "%%" pairs. The line "a b" 50%% gives the two arguments a b and 50%. An empty line
// gives an empty list, not nothing, so callers that need a program must test for both.
std::optional<std::vector<std::string>> splitExec(std::string_view line) {
    static constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::vector<std::string> argv;
    std::size_t i = 0;
    while (i < line.size()) {
        // A bare argument ends only at a space or at the end of the line, so the character refused
        // here is one that follows a closing quote directly, as in "a"b.
        if (!argv.empty()) {
            if (line[i] != ' ') {
                return std::nullopt;
            }
            ++i;
        }
        std::string arg;
        // The separator just skipped may have been the last character, so i is tested against the
        // size again before it is used.
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') {
                // Stepping over the backslash leaves i on the escaped character, which the line
                // below the block appends without the loop seeing it as a closing quote. A
                // backslash that ends the line has nothing to escape and is refused.
                if (line[i] == '\\') {
                    if (i + 1 == line.size() ||
                        std::string_view("\"`$\\").find(line[i + 1]) == std::string_view::npos) {
                        return std::nullopt;
                    }
                    ++i;
                }
                arg += line[i++];
            }
            // The loop stops either on the closing quote or at the end of the line; the latter
            // means the quote was never closed.
            if (i == line.size()) {
                return std::nullopt;
            }
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ') {
                // The quote is itself in the reserved set, so quoting cannot start in the middle
                // of an argument: a"b" is refused.
                if (reserved.find(line[i]) != std::string_view::npos) {
                    return std::nullopt;
                }
                arg += line[i++];
            }
        }
        std::string literal;
        // Percent signs are handled after the quotes are gone, so "%%" shrinks to one '%' inside
        // quotes as well as outside. A single '%' at the end, or one before another character as
        // in %f, refuses the whole line.
        for (std::size_t k = 0; k < arg.size(); ++k) {
            if (arg[k] == '%') {
                if (k + 1 == arg.size() || arg[k + 1] != '%') {
                    return std::nullopt;
                }
                ++k;
            }
            literal += arg[k];
        }
        argv.push_back(std::move(literal));
    }
    return argv;
}

// A missing key and a key with an empty value both give an empty string. Where the difference
// matters, ReadEntry asks its set of seen keys instead.
std::string EntryKeys::value(std::string_view key) const {
    for (const auto& [k, v] : keys) {
        if (k == key) {
            return v;
        }
    }
    return {};
}

// The rules are tested in order and the first one broken ends the reading, with problem set and
// keys holding whatever was read before it. Callers must look at problem before they rely on keys.
EntryKeys ReadEntry(const std::string& content, bool directory) {
    EntryKeys entry;
    auto fail = [&](std::string what) {
        entry.problem = std::move(what);
        return entry;
    };
    if (!progman::isUtf8(content)) {
        return fail("not UTF-8");
    }
    // The splitting loop below depends on this: with a line break at the end, find always
    // succeeds. Otherwise end would be npos, end + 1 would wrap to 0 and the loop would start over
    // forever. It also makes sure there is a first line for lines.front().
    if (content.empty() || content.back() != '\n') {
        return fail("no line break at the end");
    }
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < content.size();) {
        const std::size_t end = content.find('\n', start);
        lines.push_back(std::string_view(content).substr(start, end - start));
        start = end + 1;
    }
    if (lines.front() != "[Desktop Entry]") {
        return fail("the first line is not [Desktop Entry]");
    }
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t eq = line.find('=');
        // Blank lines, and comments or further group headers without a '=', stop here. Those that
        // do hold a '=' fail the key test below, since '#' and '[' are not allowed in a key.
        if (eq == std::string_view::npos || eq == 0) {
            return fail("a line that is no key: " + std::string(line));
        }
        const std::string_view key = line.substr(0, eq);
        // Brackets are not in the set, so a localised key such as Name[de] is refused as well.
        const bool keyOk = std::all_of(key.begin(), key.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   c == '-';
        });
        if (!keyOk || !seen.insert(std::string(key)).second) {
            return fail("a bad or doubled key: " + std::string(key));
        }
        const std::string_view raw = line.substr(eq + 1);
        // The raw value is tested before unescaping, so a line break written as \n passes while a
        // tab typed as such does not. The cast keeps UTF-8 bytes of 0x80 and above from counting
        // as negative, and so below 0x20, where char is signed.
        if (std::any_of(raw.begin(), raw.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
            return fail("a control character in " + std::string(key));
        }
        auto value = unescape(raw);
        if (!value) {
            return fail("a bad escape in " + std::string(key));
        }
        entry.keys.emplace_back(std::string(key), std::move(*value));
    }
    const std::string type = entry.value("Type");
    if (type != (directory ? "Directory" : "Application")) {
        return fail("Type is " + type);
    }
    if (entry.value("Name").empty()) {
        return fail("no Name");
    }
    if (directory) {
        // The set is asked rather than value(), so that even an Exec with nothing after its '=' is
        // found.
        return seen.count("Exec") != 0 ? fail("a directory with Exec") : entry;
    }
    const auto argv = splitExec(entry.value("Exec"));
    if (!argv || argv->empty()) {
        return fail("an Exec launchers cannot split: " + entry.value("Exec"));
    }
    // GLib looks the program up before it expands "%%".
    if (entry.value("Exec").substr(0, entry.value("Exec").find(' ')).find('%') !=
        std::string::npos) {
        return fail("a '%' in the program GLib looks up");
    }
    // A missing Path reads as an empty one, which is not absolute, so this also makes the key
    // required.
    if (!fs::path(entry.value("Path")).is_absolute()) {
        return fail("Path is not absolute");
    }
    const std::string icon = entry.value("Icon");
    if (icon.empty() || (icon.find('/') != std::string::npos && !fs::path(icon).is_absolute())) {
        return fail("Icon is neither a name nor an absolute path");
    }
    return entry;
}

// The document is read as a stream, with path holding the names of the open elements so that its
// size tells the root from the submenu. The loop ends at the first problem; what needs the whole
// document, the parser's own errors and the count of submenus, is judged after it.
std::string menuProblem(const std::string& content, const fs::path& directories,
                        const fs::path& applications, std::string& groupName) {
    QXmlStreamReader xml(QByteArray::fromStdString(content));
    std::vector<QString> path;  // open elements
    int submenus = 0;
    bool applicationsName = false;
    std::string problem;
    while (!xml.atEnd() && problem.empty()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            path.push_back(xml.name().toString());
            const QString where = path.size() >= 2 ? path[path.size() - 2] : QString();
            if (path.size() == 1 && path[0] != u"Menu") {
                problem = "the root is not <Menu>";
            } else if (path.size() == 2 && path[1] == u"Menu") {
                ++submenus;
            } else if (xml.name() == u"Name" || xml.name() == u"Directory" ||
                       xml.name() == u"Filename") {
                // readElementText reads through the matching end tag, so the EndElement branch
                // never sees it and the element has to be popped by hand below. The reader then
                // stands on that end tag, which is why xml.name() still gives the element's name.
                const std::string text = xml.readElementText().toStdString();
                if (xml.hasError()) {
                    // problem is still empty here, so the test after the loop reports the parser's
                    // message.
                    break;
                }
                path.pop_back();
                // With the element popped, path holds just its parents: one for a child of the
                // root, two or more inside the submenu.
                const bool inSubmenu = path.size() >= 2;
                if (xml.name() == u"Name" && !inSubmenu) {
                    applicationsName = text == "Applications";
                } else if (xml.name() == u"Name") {
                    groupName = text;
                    if (text.empty() || text.find('/') != std::string::npos) {
                        problem = "a submenu <Name> that is blank or holds '/': " + text;
                    }
                } else if (!inSubmenu) {
                    problem = "a <Directory> or <Filename> outside the submenu";
                } else {
                    const fs::path folder = xml.name() == u"Directory" ? directories : applications;
                    std::error_code ec;
                    // A '/' is refused before the lookup, so the name cannot lead out of the
                    // folder. An empty name leads to the folder itself, which is no regular file.
                    // With ec a failed lookup counts as false instead of throwing.
                    if (text.find('/') != std::string::npos ||
                        !fs::is_regular_file(folder / text, ec)) {
                        problem = "a menu names a file that is not there: " + text;
                    }
                }
            }
        } else if (token == QXmlStreamReader::EndElement) {
            path.pop_back();
        }
    }
    if (problem.empty() && xml.hasError()) {
        problem = "not well-formed XML: " + xml.errorString().toStdString();
    }
    if (problem.empty() && (!applicationsName || submenus != 1)) {
        problem = "not one submenu of Applications";
    }
    return problem;
}

}  // namespace kubos_fuzz
