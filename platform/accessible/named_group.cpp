// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "named_group.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Gives a parent a full-size layer and has Qt present it to screen readers as a Grouping. The
// factory knows the layer by its C++ type, so makeNamedGroup installs the factory, once per
// process, before it creates the layer.
class NamedGroup final : public QWidget {
  public:
    explicit NamedGroup(QWidget* parent) : QWidget(parent) {
        setFocusPolicy(Qt::NoFocus);
        // The size is read once, here, so parent must not be null.
        setGeometry(parent->rect());
    }
};

QAccessibleInterface* accessibleNamedGroup(const QString&, QObject* object) {
    auto* group = dynamic_cast<NamedGroup*>(object);
    return group != nullptr ? new QAccessibleWidget(group, QAccessible::Grouping) : nullptr;
}

}  // namespace

QWidget* makeNamedGroup(QWidget* parent, const QString& name) {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleNamedGroup);
        return true;
    }();
    (void)installed;
    auto* group = new NamedGroup(parent);
    group->setAccessibleName(name);
    return group;
}
