// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Main_h.h"
#include "recording_help.h"
#include "scripted_dialogs.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// What a test of the main window stands on: a folder for the learner file, scripted boxes
// and recorded help calls, made anew for every test function by freshServices().
class MainFormTestBase : public QObject {
  protected:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<dialogs::ScriptedDialogs> boxes;
    std::unique_ptr<winhelp::RecordingHelp> help;
    std::unique_ptr<TMainForm> form;

    QString filePath() const { return dir->filePath(QStringLiteral("kubos.cfg")); }

    void freshServices() {
        dir = std::make_unique<QTemporaryDir>();
        boxes = std::make_unique<dialogs::ScriptedDialogs>();
        help = std::make_unique<winhelp::RecordingHelp>();
    }

    // The window on those services, not yet started.
    void newForm() {
        form = std::make_unique<TMainForm>(MainFormServices{*boxes, *help, filePath()});
    }

    // The window started and activated with no learner file.
    void startedForm() {
        newForm();
        form->startUp();
        form->FormActivate();
    }
};
