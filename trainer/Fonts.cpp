// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include "looks.h"

namespace fonts {

// Each function asks looks::font for one designed face, with the last argument set for bold and
// the size in pixels passed through unchanged.
QFont arialBold(int pixelSize) {
    return looks::font(looks::Face::Arial, pixelSize, true);
}

QFont msSansSerifBold(int pixelSize) {
    return looks::font(looks::Face::MsSansSerif, pixelSize, true);
}

QFont system(int pixelSize) {
    return looks::font(looks::Face::System, pixelSize, true);
}

}  // namespace fonts
