#pragma once

#include <QIcon>

// The pictures of the old button kinds, drawn rather than looked up in the style: they
// stay sharp at any scale and cost nothing at start-up.
enum class Glyph { Ok, Cancel, Help };

QIcon glyphIcon(Glyph glyph);

// Draws `glyph`'s picture at `size` now, on any thread once the application exists, so that
// the first button showing it at that size finds it drawn. The "?" of Help needs a face of
// its own, the dearest first drawing of a dialog.
void drawGlyphAhead(Glyph glyph, QSize size);
