#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

class QWidget;

// How the setup window draws: its fonts, font colours and button glyphs.
namespace looks {

inline const QColor kTeal{0x00, 0x80, 0x80};
inline const QColor kSilver{0xc0, 0xc0, 0xc0};
inline const QColor kYellow{0xff, 0xff, 0x00};

// "MS Sans Serif" at a pixel size, with the nearest installed sans standing in for it.
QFont SansSerif(int pixelSize, bool bold, bool italic = false);

// Text colour of a label or an edit, in every state (also while disabled).
// Same: the colour holds also while the widget is disabled (fields whose colour tells their
// state). Greyed: a disabled widget shows grey text, so it looks unusable.
enum class WhenDisabled { Same, Greyed };
void SetFontColour(QWidget* widget, const QColor& colour,
                   WhenDisabled whenDisabled = WhenDisabled::Same);
QColor FontColour(const QWidget* widget);

enum class Glyph { Ok, Abort, Help };
// The standard glyph of a button kind, drawn here so it looks the same everywhere.
QIcon GlyphIcon(Glyph glyph);

}  // namespace looks
