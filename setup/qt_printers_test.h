// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable QString values in GoogleTest failure messages.
inline void printTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void printTo(const QStringList& list, std::ostream* out) {
    *out << '{';
    for (const QString& text : list) {
        *out << '"' << text.toStdString() << "\" ";
    }
    *out << '}';
}
