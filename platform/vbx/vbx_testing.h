// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for the tests of the host and of the control files.

#include "vbx.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

namespace vbx::testing {

// The text of the vbx::Error that `action` throws, or "" if it throws none.
template <class F>
QString errorOf(F action) {
    try {
        action();
    } catch (const vbx::Error& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

// The control as drawn at a device pixel ratio of `scale`. With KUBOS_RENDER_DIR set the
// picture is also saved there as <name>.png, for looking at.
inline QImage renderControl(QWidget& control, qreal scale, const QString& name) {
    QImage image(control.size() * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    control.render(&image);
    const QString folder = qEnvironmentVariable("KUBOS_RENDER_DIR");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
    return image;
}

}  // namespace vbx::testing
