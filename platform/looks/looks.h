// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

class QWidget;

// How the trainer and setup draw, so the two cannot drift apart: the designed faces, text
// colours and the pictures of the old button kinds.
namespace looks {

// The faces the windows were designed with. Each stands for the first installed face of its
// stand-ins, chosen once: "MS Sans Serif" has no scalable twin and Arial is not installed
// here, so Liberation Sans (metric twin of Arial) stands in for both, as fontconfig picks it;
// the old "System" face was a bold sans serif too, and sharing the family saves loading
// another. The help picture's "?" is drawn in the same family, bold, as the windows' text, so
// a dialog's first drawing loads no face of its own for it.
enum class Face { MsSansSerif, Arial, System, HelpPicture };

// `face` at a pixel size. Asking for an installed family by name spares Qt its fontconfig
// search for a stand-in, which it makes for every missing family it is asked for.
QFont font(Face face, int pixelSize, bool bold = false, bool italic = false);

// Text colour of a widget and its children, in every state (also while disabled).
// Same: the colour holds also while the widget is disabled (fields whose colour tells their
// state). Greyed: a disabled widget shows grey text, so it looks unusable.
enum class WhenDisabled { Same, Greyed };
void setTextColour(QWidget* widget, const QColor& colour,
                   WhenDisabled whenDisabled = WhenDisabled::Same);
QColor textColour(const QWidget* widget);

// The pictures of the old button kinds, drawn rather than looked up in the style: they stay
// sharp at any scale and each is drawn when a button first shows it.
enum class Glyph { Ok, Cancel, Abort, Help };
QIcon glyphIcon(Glyph glyph);

}  // namespace looks
