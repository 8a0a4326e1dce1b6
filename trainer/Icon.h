#pragma once

#include <QIcon>

// The program's icon: a die, drawn at every size asked for, so it stays sharp.
QIcon kubosIcon();
