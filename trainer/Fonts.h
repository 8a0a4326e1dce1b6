#pragma once

#include <QFont>

// The faces the windows were designed with, at their pixel sizes. fontconfig picks the
// nearest installed face (Arial is Liberation Sans where that is installed); each font asks
// for that face by name, so drawing with it starts no search.
namespace fonts {

QFont arialBold(int pixelSize);
// "MS Sans Serif" has no scalable twin; the nearest sans serif stands in.
QFont msSansSerifBold(int pixelSize = 11);
QFont system(int pixelSize = 13);

// Finds now which installed faces stand in for the designed ones, and for the default face;
// any thread may call it once the font configuration is loaded.
void lookUpDesignedFaces();

}  // namespace fonts
