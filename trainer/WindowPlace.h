// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

class QWidget;

// Moves `window` to `at`, or as near to it as keeps its frame on the screen of `other`.
void moveInsideScreen(QWidget& window, const QWidget& other, QPoint at);
