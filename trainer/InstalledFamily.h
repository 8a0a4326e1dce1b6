#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// A font asking for a family that is not installed makes Qt sort every installed face with
// fontconfig to find a stand-in, once for each such family and again for a family named
// behind it. Asking for the family Qt would end with skips that search and draws the same
// face. The answers are kept for the whole run; any thread may ask, so they can be found
// ahead of time on the thread that loads the font configuration.
namespace fonts {

struct FamilyRequest {
    QStringList families;
    QFont::StyleHint styleHint = QFont::AnyStyle;
    QFont::Style style = QFont::StyleNormal;
};

// The family Qt would draw `request` in, as its own fallback would pick it: the first of the
// families named that is installed, or else the one fontconfig ranks first for the first
// family. Empty when the first family is installed, or nothing was found: the request is
// then best left as it is.
QString installedFamily(const FamilyRequest& request);

// `font` asking only for that family, when there is one.
QFont withInstalledFamily(QFont font);

}  // namespace fonts
