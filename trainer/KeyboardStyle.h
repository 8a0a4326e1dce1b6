// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QStyle;

// The platform's style with two changes: pressing and releasing Alt puts the menu bar in
// keyboard mode, as on the old desktop, so the arrows reach every item; and a menu bar item
// can show an underlined letter it does not take (kMenuCaptionsShown). The extension button
// of a bar is drawn by the style.
QStyle* keyboardStyle();

// A menu bar's property: a map from an item's caption to the caption drawn for it, such as
// "Exercise" to "&Exercise", where the letter belongs to an earlier item.
inline constexpr const char* kMenuCaptionsShown = "kubosMenuCaptionsShown";
