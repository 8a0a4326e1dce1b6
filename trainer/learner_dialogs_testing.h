// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>

// Runs `dialog` modally and does `whileOpen` inside its loop; the result it ended with,
// or -1 when it was still open afterwards.
inline int RunModal(QDialog& dialog, const std::function<void()>& whileOpen) {
    dialog.hide();
    QTimer::singleShot(0, &dialog, [&dialog, whileOpen] {
        whileOpen();
        if (dialog.isVisible()) {
            dialog.done(-1);
        }
    });
    return dialog.exec();
}
