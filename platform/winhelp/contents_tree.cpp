// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contents_tree.h"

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

void ContentsTree::fill(const QList<ContentsEntry>& entries) {
    clear();
    addEntries(invisibleRootItem(), entries);
    expandToDepth(0);
}

}  // namespace winhelp
