#pragma once

#include <QFont>

// The faces the windows were designed with, at their pixel sizes. fontconfig picks the
// nearest installed face (Arial is Liberation Sans where that is installed).
namespace fonts {

QFont arialBold(int pixelSize);
// "MS Sans Serif" has no scalable twin; the nearest sans serif stands in.
QFont msSansSerifBold(int pixelSize = 11);
QFont system(int pixelSize = 13);

}  // namespace fonts
