// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_parser.h"

#include <algorithm>
#include <cctype>

namespace progman {

namespace {

// Turns a Program Manager command text into a list of commands, or into one error and no commands.
// parseCommands cuts trailing zero bytes and hands the rest to a Parser, which walks it once from
// left to right. Its methods share one read position: each consumes what it recognises and leaves
// the position where the next must go on. A failure records its message with that position and
// passes an empty optional up to run, which stops there. The table below decides which names exist
// and how many arguments they take.
struct Syntax {
    const char* name;
    CommandKind kind;
    std::size_t minArgs;
    std::size_t maxArgs;
};

// AddItem(cmdline[,name[,iconpath[,iconindex[,x,y[,defdir[,hotkey[,minimize]]]]]]])
constexpr Syntax kSyntax[] = {
    {"creategroup", CommandKind::CreateGroup, 1, 2},
    {"additem", CommandKind::AddItem, 1, 9},
    {"showgroup", CommandKind::ShowGroup, 2, 2},
    {"deletegroup", CommandKind::DeleteGroup, 1, 1},
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
// The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 letters, would be
// negative there and count as control characters.
bool isControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return out;
}

// Holds a view of the text, not a copy, so the text must outlive the parser. One object serves one
// run, since the position is never reset.
class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    ParseResult run() {
        ParseResult result;
        skipBlanks();
        while (pos_ < text_.size()) {
            auto command = parseCommand();
            if (!command) {
                // Commands already parsed are dropped here, so a good command before a bad one is
                // not reported.
                return {{}, error_};
            }
            result.commands.push_back(std::move(*command));
            skipBlanks();
        }
        if (result.commands.empty()) {
            return {{}, std::string("no command")};
        }
        return result;
    }

  private:
    // The position counts from 1 and is wherever reading stopped, so a caller that wants to point
    // elsewhere must move pos_ first. The empty result lets parseCommand fail in one return
    // statement.
    std::optional<Command> fail(std::string message) {
        error_ = message + " at position " + std::to_string(pos_ + 1);
        return std::nullopt;
    }

    // Inside a command the callers pass false, so a line break there is not skipped and ends in an
    // error; between commands it is allowed.
    void skipBlanks(bool lineBreaks = true) {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                       (lineBreaks && isBlank(text_[pos_])))) {
            ++pos_;
        }
    }

    bool take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    std::optional<Command> parseCommand() {
        if (!take('[')) {
            return fail("'[' expected");
        }
        skipBlanks(false);
        const std::size_t start = pos_;
        while (pos_ < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
        const std::string name = lower(text_.substr(start, pos_ - start));
        const auto syntax = std::find_if(std::begin(kSyntax), std::end(kSyntax),
                                         [&](const Syntax& s) { return name == s.name; });
        if (name.empty()) {
            return fail("command name expected");
        }
        if (syntax == std::end(kSyntax)) {
            // Back to the first letter of the name: "[Reload(Kubos)]" is reported at position 2,
            // not after the name.
            pos_ = start;
            return fail("unknown command '" + name + "'");
        }
        Command command{syntax->kind, {}};
        skipBlanks(false);
        // The parentheses may be absent; the count check below then sees zero arguments.
        if (take('(')) {
            if (!parseArguments(command.args)) {
                return std::nullopt;
            }
        }
        skipBlanks(false);
        if (!take(']')) {
            return fail("']' expected");
        }
        // Counted after the closing bracket, so syntax errors are reported before a wrong count.
        // "[DeleteGroup()]" parses well but has 0 arguments where 1 is needed.
        if (command.args.size() < syntax->minArgs || command.args.size() > syntax->maxArgs) {
            return fail("wrong number of arguments for '" + name + "'");
        }
        return command;
    }

    // After '(' up to and including ')'. "()" holds no argument.
    bool parseArguments(std::vector<std::string>& args) {
        skipBlanks(false);
        if (take(')')) {
            return true;
        }
        // A comma promises another argument, even an empty one: "(a,)" gives "a" and "", while
        // "()" has returned above with none.
        while (true) {
            auto arg = parseArgument();
            if (!arg) {
                return false;
            }
            args.push_back(std::move(*arg));
            if (take(')')) {
                return true;
            }
            // An unquoted argument stops at a comma or parenthesis, so this fails after a quoted
            // one with text behind it, such as "Ku"bos.
            if (!take(',')) {
                fail("',' or ')' expected");
                return false;
            }
        }
    }

    std::optional<std::string> parseArgument() {
        skipBlanks(false);
        std::string arg;
        // There is no escape for a quote within quotes; the next one closes the argument.
        if (take('"')) {
            while (pos_ < text_.size() && text_[pos_] != '"') {
                if (isControl(text_[pos_])) {
                    fail("control character in argument");
                    return std::nullopt;
                }
                arg += text_[pos_++];
            }
            if (!take('"')) {
                fail("closing '\"' missing");
                return std::nullopt;
            }
            skipBlanks(false);
            return arg;
        }
        while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != ')') {
            const char c = text_[pos_];
            if (c == '"') {
                fail("'\"' inside an unquoted argument");
                return std::nullopt;
            }
            // A tab may stand inside an unquoted argument, though not inside a quoted one.
            if (isControl(c) && c != '\t') {
                fail("control character in argument");
                return std::nullopt;
            }
            arg += c;
            ++pos_;
        }
        if (pos_ >= text_.size()) {
            fail("')' missing");
            return std::nullopt;
        }
        // Leading blanks were skipped before reading began; the trailing ones could not be told
        // from inner blanks until the argument ended.
        while (!arg.empty() && (arg.back() == ' ' || arg.back() == '\t')) {
            arg.pop_back();
        }
        return arg;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

ParseResult parseCommands(std::string_view text) {
    // DDE text arrives with its terminating zero.
    while (!text.empty() && text.back() == '\0') {
        text.remove_suffix(1);
    }
    return Parser(text).run();
}

}  // namespace progman
