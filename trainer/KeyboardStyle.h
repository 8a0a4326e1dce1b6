#pragma once

class QStyle;

// The platform's style with one change: pressing and releasing Alt puts the menu bar in
// keyboard mode, as on the old desktop, so the arrows reach every item, also "&Exercise",
// whose mnemonic "&Exit" takes first. The extension button of a bar is drawn by the style.
QStyle* keyboardStyle();
