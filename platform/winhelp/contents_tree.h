// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "help_collection.h"

#include <QTreeWidget>

namespace winhelp {

// The table of contents of a help file, its first level open. It is filled from plain data,
// so a window whose file has been opened before shows it at once, in its first drawing.
class ContentsTree final : public QTreeWidget {
    Q_OBJECT
  public:
    explicit ContentsTree(QWidget* parent = nullptr);

    void fill(const QList<ContentsEntry>& entries);

  protected:
    bool viewportEvent(QEvent* event) override;

  signals:
    // An entry was activated (double-click or Enter): its topic.
    void linkActivated(const QUrl& url);
};

}  // namespace winhelp
