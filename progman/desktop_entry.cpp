// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_entry.h"

#include <algorithm>

namespace progman {

// Converts text to and from the forms that desktop-entry and menu files need. An Exec line passes
// through two layers: quoteExecArgument protects each argument, the results are joined with
// blanks, and escapeValue then protects the whole line as a string value. unescapeValue reverses
// the value layer alone. isUtf8 checks text without changing it, and xmlEscape serves XML
// character data. The functions keep no state, and their input is not modified.
std::string escapeValue(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A control character other than the escaped ones becomes a blank, and a blank
        // leading the value must still survive a reader's stripping.
        const bool control = (static_cast<unsigned char>(value[i]) < 0x20 && value[i] != '\n' &&
                              value[i] != '\r' && value[i] != '\t') ||
                             value[i] == 0x7f;
        const char c = control ? ' ' : value[i];
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case ' ':
                // Just the first character needs this: " a b" becomes "\sa b". A leading control
                // character has already become a blank and is written the same way.
                out += (i == 0) ? "\\s" : " ";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<std::string> unescapeValue(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash at the very end has none, so
        // the value is refused.
        if (++i == value.size()) {
            return std::nullopt;
        }
        switch (value[i]) {
            case 's':
                out += ' ';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case '\\':
                out += '\\';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Decodes one sequence at a time: the lead byte gives the length and the top bits, and each
// following byte adds six. For e2 82 ac the value grows from 0x2 to 0x82 to 0x20ac. Empty text
// counts as well-formed.
bool isUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t value = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Leads 0xc0 and 0xc1 could only start overlong forms, so they are left out here and
        // two-byte sequences need no smallest value below.
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            value = lead & 0x1fu;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            value = lead & 0x0fu;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            value = lead & 0x07u;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0u) != 0x80u) {
                return false;
            }
            value = (value << 6) | (next & 0x3fu);
        }
        // Refuses values that fit a shorter form: e0 80 80 decodes to 0, below 0x800. The
        // surrogate test catches ed a0 80, which decodes to 0xd800.
        const char32_t smallest = length == 3 ? 0x800 : 0x10000;
        if ((length > 2 && value < smallest) || (value >= 0xd800 && value <= 0xdfff) ||
            value > 0x10ffff) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string quoteExecArgument(std::string_view arg) {
    static constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    // A control character is written as a blank, so such an argument is quoted too.
    const bool hasControl = std::any_of(arg.begin(), arg.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    const bool quote =
        arg.empty() || hasControl || arg.find_first_of(reserved) != std::string_view::npos;
    std::string out;
    if (quote) {
        out += '"';
    }
    for (const char c : arg) {
        // These four keep a meaning inside double quotes. Each of them is also in the reserved
        // list, so an argument that holds one is always quoted: a$b becomes "a\$b".
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) {
            out += '\\';
        }
        out += c;
        // A single percent sign starts a field code in an Exec key, quoted or not, so the doubling
        // does not depend on the quotes.
        if (c == '%') {
            out += '%';
        }
    }
    if (quote) {
        out += '"';
    }
    return out;
}

std::string execValue(const std::vector<std::string>& argv) {
    std::string line;
    for (const auto& arg : argv) {
        // Even an empty argument adds its two quotes, so the line is empty just before the first
        // argument and no separator is lost.
        if (!line.empty()) {
            line += ' ';
        }
        line += quoteExecArgument(arg);
    }
    // Value escaping must come last, over the finished line. A backslash in an argument is doubled
    // by the quoting and doubled again here, so it is written as four.
    return escapeValue(line);
}

// Works character by character on the input, so the ampersands of the entities it writes are not
// escaped again.
std::string xmlEscape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace progman
