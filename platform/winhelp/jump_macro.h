// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace winhelp {

// The context string of the macro JumpID("","ctx"), whose empty first argument means
// the file already open. Anything else (another macro, another file, stray text, a
// context string with characters other than letters, digits, '_' and '.') gives nothing.
std::optional<QString> parseJumpId(const QString& macro);

}  // namespace winhelp
