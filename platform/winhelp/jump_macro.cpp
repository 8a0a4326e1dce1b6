// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jump_macro.h"

#include <QRegularExpression>

namespace winhelp {

std::optional<QString> parseJumpId(const QString& macro) {
    // Macro names are not case-sensitive in help files; everything else is exact.
    static const QRegularExpression pattern(
        QStringLiteral(R"re(^JumpID\(""\s*,\s*"([A-Za-z0-9_.]+)"\)$)re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(macro);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1);
}

}  // namespace winhelp
