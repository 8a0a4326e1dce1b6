// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a failed system call says, in the user's language.
#pragma once

#include <QString>

namespace i18n {

// The C library's text for `errnum` while no translation is installed, exactly as it was;
// under a translation the programs' own words for it, which need no system locale. An
// error without words of its own gives its number in a translated sentence.
QString systemErrorText(int errnum);

// A text that is the C library's for a failure (as Qt's file classes report it in their
// errorString) in the programs' own words for it, under a translation; otherwise as given.
QString systemErrorTextOf(const QString& libraryText);

}  // namespace i18n
