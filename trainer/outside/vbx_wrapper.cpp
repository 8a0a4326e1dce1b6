// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vbx_wrapper.h"

#include <QWidget>

// Passes placement and indexed properties on to the one control it owns. The constructor creates
// that control and no method here replaces it, so the methods use the pointer without a null
// check.
TVbxControl::TVbxControl(const QString& fileName, const QString& className, QWidget* parent)
    : control_(std::make_unique<vbx::Control>(fileName, className, parent)) {}

void TVbxControl::setGeometry(int left, int top, int width, int height) {
    widget()->setGeometry(left, top, width, height);
}

void TVbxControl::setProperty(int index, const vbx::Value& value) {
    control_->setProperty(index, value);
}

vbx::Value TVbxControl::property(int index) const {
    return control_->property(index);
}

QWidget* TVbxControl::widget() const {
    return control_->widget();
}
