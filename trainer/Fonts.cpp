#include "Fonts.h"

namespace fonts {

namespace {

QFont face(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont arialBold(int pixelSize) {
    return face(QStringLiteral("Arial"), pixelSize, true);
}

QFont msSansSerifBold(int pixelSize) {
    return face(QStringLiteral("Liberation Sans"), pixelSize, true);
}

QFont system(int pixelSize) {
    return face(QStringLiteral("DejaVu Sans"), pixelSize, true);
}

}  // namespace fonts
