// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The bold faces the trainer's windows were designed with, at their pixel sizes.
namespace fonts {

QFont arialBold(int pixelSize);
QFont msSansSerifBold(int pixelSize = 11);
QFont system(int pixelSize = 13);

}  // namespace fonts
