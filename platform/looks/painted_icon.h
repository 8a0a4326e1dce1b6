// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>

#include <functional>

class QPainter;

// An icon drawn by a function at whatever size is asked for, so it is sharp at every scale.
// The function paints into `rect`; `disabled` asks for the greyed look.
using IconPainter = std::function<void(QPainter& painter, const QRect& rect, bool disabled)>;

// `sizes`, when given, are the sizes a window offers its window manager, in place of the
// platform's choice.
QIcon paintedIcon(IconPainter painter, QList<QSize> sizes = {});

// The picture the icon shows at `size`.
QImage paintedImage(const IconPainter& painter, QSize size, bool disabled);
