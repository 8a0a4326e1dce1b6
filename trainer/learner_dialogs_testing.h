// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>

// Runs `show`, which shows `dialog` modally, and does `whileOpen` inside its loop; what
// `show` gave, the dialog having been ended with -1 when it was still open afterwards.
template <typename Show>
auto RunModal(QDialog& dialog, const std::function<void()>& whileOpen, Show show) {
    dialog.hide();
    QTimer::singleShot(0, &dialog, [&dialog, whileOpen] {
        whileOpen();
        if (dialog.isVisible()) {
            dialog.done(-1);
        }
    });
    return show();
}

// Runs `dialog` modally and does `whileOpen` inside its loop; the result it ended with,
// or -1 when it was still open afterwards.
inline int RunModal(QDialog& dialog, const std::function<void()>& whileOpen) {
    return RunModal(dialog, whileOpen, [&dialog] { return dialog.exec(); });
}
