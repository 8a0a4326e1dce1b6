// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The viewer as a module, which OnDemandHelp loads the first time a program asks for help.
#include "dialogs.h"
#include "viewer.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT winhelp::Help* kubosHelpViewer(dialogs::Dialogs* boxes) {
    // The module holds a copy of the platform's boxes; its messages go to the program's own.
    dialogs::setDefault(boxes);
    static winhelp::Viewer viewer;
    return &viewer;
}
