// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace winhelp {

// The path of the help file `name` in `folder`, its name matched regardless of letter
// case (an exact match wins); empty when there is none. A `name` with a directory part
// is looked up in that directory instead.
QString locateHelpFile(const QString& name, const QString& folder);

}  // namespace winhelp
