#include "Fonts.h"

#include <QStringList>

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
    // No scalable "MS Sans Serif" exists here; Liberation Sans has its narrow metrics.
    QFont font = face(QStringLiteral("MS Sans Serif"), pixelSize, true);
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    return font;
}

// The old "System" face was a bold sans serif too; sharing the family saves loading another.
QFont system(int pixelSize) {
    return face(QStringLiteral("Liberation Sans"), pixelSize, true);
}

}  // namespace fonts
