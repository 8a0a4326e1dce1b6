// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The programs' texts in the user's language: one way for the trainer, setup and the help
// viewer to find and install their translations.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace i18n {

// The resource folder the build puts the compiled translations in, one file per language
// ("kubos_de.qm").
inline constexpr char kResourceFolder[] = ":/i18n";

// The languages the programs carry a translation for, as two-letter codes, sorted.
QStringList shippedLanguages();

// The language to show, from the user's languages in order of preference (as
// QLocale::uiLanguages gives them: "de-DE", "fr", "C"): the first that is English or one of
// `shipped`. Empty for English, the design's own texts; also when none is either.
QString chooseLanguage(const QStringList& preferred, const QStringList& shipped);

// The language the environment asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads
// them), among the shipped ones; empty for English.
QString environmentLanguage();

// Installs the programs' translation for `language` and Qt's own for its standard texts
// (buttons of message boxes, context menus), when the system has them. Nothing for
// English. Returns false when `language` is not shipped; Qt's missing files are no fault.
bool installTranslations(QCoreApplication& app, const QString& language);

// The language installTranslations installed last; empty for English.
QString installedLanguage();

// installTranslations(app, environmentLanguage()): what a program calls once at its start.
void installEnvironmentTranslations(QCoreApplication& app);

}  // namespace i18n
