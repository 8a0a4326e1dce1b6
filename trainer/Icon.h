// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The program's icon: a die, drawn at every size asked for, so it stays sharp. `sizes`, when
// given, are the only ones a window offers its window manager.
QIcon kubosIcon(QList<QSize> sizes = {});
