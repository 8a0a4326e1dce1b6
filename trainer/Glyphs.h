#pragma once

#include <QIcon>

// The pictures of the old button kinds, drawn rather than looked up in the style: they
// stay sharp at any scale and cost nothing at start-up.
enum class Glyph { Ok, Cancel, Help };

QIcon glyphIcon(Glyph glyph);
