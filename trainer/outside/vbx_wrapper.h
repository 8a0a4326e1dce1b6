// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vbx.h"

#include <QString>

#include <memory>

class QWidget;

// What the trainer's wrappers of outside controls share: one control of a control file,
// placed on its parent, with its properties reached by index.
class TVbxControl {
  public:
    void setGeometry(int left, int top, int width, int height);

    // Any property by index; throws vbx::Error as the control refuses.
    void setProperty(int index, const vbx::Value& value);
    vbx::Value property(int index) const;

    QWidget* widget() const;

  protected:
    // Loads `className` from `fileName` beside the program; throws vbx::Error.
    TVbxControl(const QString& fileName, const QString& className, QWidget* parent);
    ~TVbxControl() = default;

    vbx::Control& control() const { return *control_; }

  private:
    std::unique_ptr<vbx::Control> control_;
};
