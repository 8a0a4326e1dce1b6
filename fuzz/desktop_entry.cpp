// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_targets.h"

#include "desktop_entry.h"
#include "launcher_rules.h"

#include <optional>
#include <string>
#include <vector>

namespace kubos_fuzz {

namespace {

// Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and count as
// control characters.
bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

void checkValue(std::string_view value) {
    const std::string escaped = progman::escapeValue(value);
    for (const char c : escaped) {
        Check(!IsControl(c), "an escaped value holds a control character");
    }
    // Readers of desktop files skip blanks after the equals sign, so a bare leading one would be
    // lost.
    Check(escaped.empty() || escaped.front() != ' ', "an escaped value starts with a blank");
    std::string expected(value);
    for (char& c : expected) {
        // Line feed, carriage return and tab have escapes and must come back unchanged. Other
        // control characters come back as blanks: "a", 0x01, "b" reads as "a b".
        if (IsControl(c) && c != '\n' && c != '\r' && c != '\t') {
            c = ' ';
        }
    }
    Check(unescape(escaped) == expected, "an escaped value does not read back as written");

    const std::string xml = progman::xmlEscape(value);
    Check(xml.find_first_of("<>\"'") == std::string::npos, "XML text holds markup");
    // Each '&' must open one of the five predefined XML entities; the search resumes just behind
    // the last one found.
    for (std::size_t at = xml.find('&'); at != std::string::npos; at = xml.find('&', at + 1)) {
        const std::string_view rest = std::string_view(xml).substr(at);
        Check(rest.starts_with("&amp;") || rest.starts_with("&lt;") || rest.starts_with("&gt;") ||
                  rest.starts_with("&quot;") || rest.starts_with("&apos;"),
              "XML text holds a bare '&'");
    }
}

}  // namespace

void DesktopEntry(Input data) {
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    checkValue(text);

    std::vector<std::string> argv;
    std::size_t start = 0;
    // The "<=" keeps empty arguments at the end: "a" and a NUL give "a" and "", and empty input
    // gives one empty argument.
    while (start <= text.size()) {
        std::size_t end = text.find('\0', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        argv.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    const std::string exec = progman::execValue(argv);
    for (const char c : exec) {
        Check(!IsControl(c), "an Exec value holds a control character");
    }
    // The line is undone in the order a launcher does it: first the escapes of the value, then the
    // quoting that separates arguments. Each result is checked before it is used.
    const auto line = unescape(exec);
    Check(line.has_value(), "an Exec value holds a bad escape");
    const auto split = splitExec(*line);
    Check(split.has_value(), "an Exec line breaks the quoting rules");
    // What the value-escaping promises for other control characters: a blank in their place,
    // inside the same argument.
    std::vector<std::string> expected = argv;
    for (auto& arg : expected) {
        for (char& c : arg) {
            if (IsControl(c) && c != '\n' && c != '\r' && c != '\t') {
                c = ' ';
            }
        }
    }
    Check(*split == expected, "an Exec line runs other arguments than given");
}

}  // namespace kubos_fuzz
