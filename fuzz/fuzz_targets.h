// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// One function per fuzz target: takes any bytes, runs them through a module's entry
// points and checks what those promise. The libFuzzer programs and the corpus replay
// test call the same functions.
namespace kubos_fuzz {

using Input = std::span<const std::uint8_t>;

// The learner file: ParseUserRecord on the first 47 bytes, LoadUserRecord on the whole input.
void LearnerRecord(Input data);
// The Program Manager command language.
void ProgmanCommands(Input data);
// Desktop-entry values, Exec lines and menu XML text; NUL bytes separate the arguments.
void DesktopEntry(Input data);
// DOS paths on a drive table of temporary folders; an optional first line is made the
// current directory first.
void DosPath(Input data);
// Setup's directory rules on the typed text (UTF-8).
void SetupPath(Input data);
// Program Manager carrying out command texts (separated by NUL bytes) in one conversation on
// a temporary menu tree: no file outside its folders, every file valid for launchers.
void ProgmanMenu(Input data);
// Setup's group commands from a group name and a directory (UTF-8, separated by the first
// line break): each parses to exactly the command meant, or not at all, and carried out
// gives items that start the installed files in the installed folder.
void SetupCommands(Input data);
// A class's exported run history (CSV): a file read writes back run for run as it was read,
// and its class table holds shares.
void HistoryCsv(Input data);
// The help viewer's JumpID macro and its help-file lookup; the text after the first line
// break is a file name to look up.
void HelpMacro(Input data);
// The icon a program file carries: nothing, or a PNG-led run of the file within the limit.
void ProgramIcon(Input data);

// Called with a description when a promise is broken. The default prints it and aborts,
// which libFuzzer records as a crash with its input; the replay test throws instead.
using ViolationHandler = void (*)(std::string_view what);
void setViolationHandler(ViolationHandler handler);
void Check(bool holds, std::string_view what);

}  // namespace kubos_fuzz
