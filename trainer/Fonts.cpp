#include "Fonts.h"

#include "InstalledFamily.h"

#include <QStringList>

namespace fonts {

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kMsSansSerif = QStringLiteral("MS Sans Serif");
// No scalable "MS Sans Serif" exists here; Liberation Sans has its narrow metrics.
const QString kLiberationSans = QStringLiteral("Liberation Sans");
// The default face of a desktop without settings; the help picture's "?" is drawn in it.
const QString kDefaultFamily = QStringLiteral("Sans Serif");

QFont face(const QStringList& families, int pixelSize, bool bold) {
    QFont font(families.first());
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return withInstalledFamily(font);
}

}  // namespace

QFont arialBold(int pixelSize) {
    return face({kArial}, pixelSize, true);
}

QFont msSansSerifBold(int pixelSize) {
    return face({kMsSansSerif, kLiberationSans}, pixelSize, true);
}

// The old "System" face was a bold sans serif too; sharing the family saves loading another.
QFont system(int pixelSize) {
    return face({kLiberationSans}, pixelSize, true);
}

void lookUpDesignedFaces() {
    for (const QStringList& families :
         {QStringList{kArial}, QStringList{kMsSansSerif, kLiberationSans},
          QStringList{kLiberationSans}}) {
        installedFamily({families, QFont::SansSerif});
    }
    installedFamily({{kDefaultFamily}});
}

}  // namespace fonts
