// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contents_tree.h"

#include <QEvent>

namespace winhelp {

namespace {

constexpr int kUrlRole = Qt::UserRole;

void addEntries(QTreeWidgetItem* parent, const QList<ContentsEntry>& entries) {
    for (const ContentsEntry& entry : entries) {
        auto* item = new QTreeWidgetItem(parent, {entry.title});
        item->setData(0, kUrlRole, entry.url);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        addEntries(item, entry.children);
    }
}

}  // namespace

ContentsTree::ContentsTree(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { emit linkActivated(item->data(0, kUrlRole).toUrl()); });
}

bool ContentsTree::viewportEvent(QEvent* event) {
    // An item view redraws its whole list whenever its window gains or loses the focus. The
    // list's own widget redraws then by itself where the palette gives the two states other
    // colours; otherwise every item looks the same, and the help window's first drawing stays
    // its only one.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        return QAbstractScrollArea::viewportEvent(event);
    }
    return QTreeWidget::viewportEvent(event);
}

void ContentsTree::fill(const QList<ContentsEntry>& entries) {
    clear();
    addEntries(invisibleRootItem(), entries);
    expandToDepth(0);
}

}  // namespace winhelp
