// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "i18n.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace i18n {

namespace {

const QString kPrefix = QStringLiteral("kubos_");
const QString kSuffix = QStringLiteral(".qm");

// "de-DE", "de_AT.UTF-8", "fr-Latn-FR" -> "de", "de", "fr".
QString languageOf(const QString& name) {
    const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    return name.left(end).toLower();
}

// A translator kept until the program ends, as the application holds only a pointer.
bool installFile(QCoreApplication& app, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

// The language installed last; empty for English.
QString& installed() {
    static QString language;
    return language;
}

}  // namespace

QStringList shippedLanguages() {
    QStringList languages;
    const QStringList files = QDir(QString::fromLatin1(kResourceFolder))
                                  .entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files);
    for (const QString& file : files) {
        languages << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
    }
    languages.sort();
    return languages;
}

QString chooseLanguage(const QStringList& preferred, const QStringList& shipped) {
    for (const QString& name : preferred) {
        const QString language = languageOf(name);
        // "C" and "POSIX" are the untranslated locale: the design's texts.
        if (language == QLatin1String("en") || language == QLatin1String("c") ||
            language == QLatin1String("posix")) {
            return {};
        }
        if (shipped.contains(language)) {
            return language;
        }
    }
    return {};
}

QString environmentLanguage() {
    return chooseLanguage(QLocale::system().uiLanguages(), shippedLanguages());
}

bool installTranslations(QCoreApplication& app, const QString& language) {
    if (language.isEmpty()) {
        installed().clear();
        return true;
    }
    if (!installFile(app, kPrefix + language, QString::fromLatin1(kResourceFolder))) {
        return false;
    }
    installed() = language;
    // Qt's own translations are a separate package; without them its standard texts stay
    // English and everything else still works.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* module : {"qtbase_", "qt_help_"}) {
        installFile(app, QString::fromLatin1(module) + language, qtFolder);
    }
    return true;
}

QString installedLanguage() {
    return installed();
}

void installEnvironmentTranslations(QCoreApplication& app) {
    installTranslations(app, environmentLanguage());
}

}  // namespace i18n
