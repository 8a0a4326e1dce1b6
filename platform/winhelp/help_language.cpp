// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_language.h"

#include <QRegularExpression>

namespace winhelp {

// Cuts each locale name down to its lower-case first part and collects these in order, without
// duplicates, until English or C ends the list.
QStringList helpLanguages(const QStringList& uiLanguages) {
    static const QRegularExpression separator(QStringLiteral("[-_.@]"));
    QStringList languages;
    for (const QString& name : uiLanguages) {
        // Section 0 ends at the first separator, so "es_ES.UTF-8" gives "es".
        const QString language = name.section(separator, 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c")) {
            break;
        }
        if (!language.isEmpty() && !languages.contains(language)) {
            languages << language;
        }
    }
    return languages;
}

}  // namespace winhelp
