// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// opendocument FILE: opens a document of a program group (its "Read me" item) with the
// desktop's program for it, or shows it as text where there is none; ends when it is open,
// or when its window closes.
#include "dde.h"
#include "dialogs.h"
#include "document_opener.h"
#include "i18n.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

int main(int argc, char* argv[]) {
    dde::neverAutolaunchABus();
    QApplication app(argc, argv);
    i18n::installEnvironmentTranslations(app);
    QApplication::setApplicationName(QStringLiteral("opendocument"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QApplication::translate(
        "opendocument", "Opens a document with its program, or shows it as text."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QApplication::translate("opendocument", "The document to open."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        dialogs::defaultDialogs().MessageDlg(
            dialogs::Kind::Error,
            QApplication::translate("opendocument", "Name one document to open."), dialogs::mbOK);
        return 2;
    }
    const QString file = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
    // Its window, if any, ends the program as it closes; so does the document's own program
    // taking it over.
    QApplication::setQuitOnLastWindowClosed(false);
    shell::DocumentOpener::open(file, QDir::currentPath(), dialogs::defaultDialogs(), [] {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    return QApplication::exec();
}
