// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// winhelp FILE: shows a help file in the viewer; ends when its window closes.
#include "dde.h"
#include "dialogs.h"
#include "i18n.h"
#include "viewer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

int main(int argc, char* argv[]) {
    dde::neverAutolaunchABus();
    QApplication app(argc, argv);
    i18n::installEnvironmentTranslations(app);
    QApplication::setApplicationName(QStringLiteral("winhelp"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("winhelp", "Shows a help file."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QCoreApplication::translate("winhelp", "The help file to show."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        dialogs::defaultDialogs().MessageDlg(
            dialogs::Kind::Error,
            QCoreApplication::translate("winhelp", "Name one help file to show."), dialogs::mbOK);
        return 2;
    }
    // A bare name means a file in the current folder, as a shell user expects.
    const QString file = QFileInfo(parser.positionalArguments().constFirst()).absoluteFilePath();
    winhelp::Viewer viewer;
    if (!viewer.WinHelp(nullptr, file, winhelp::HELP_CONTENTS, quint32{0})) {
        return 1;
    }
    return app.exec();
}
