// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Main_h_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTabBar>

namespace {

QSet<const QObject*>& resultBoxes() {
    static QSet<const QObject*> boxes;
    return boxes;
}

QSet<const QObject*>& exerciseTabs() {
    static QSet<const QObject*> tabs;
    return tabs;
}

class ResultBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ResultBoxAccessible(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.focusable = false;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                               : QAccessibleWidget::interface_cast(t);
    }

    // The text interface: the whole text, no caret and no selection to speak of.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        return box()->text().mid(start, end < 0 ? -1 : end - start);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
};

class ExerciseTabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    ExerciseTabAccessible(QTabBar* tabs, int index) : tabs_(tabs), index_(index) {}

    bool isValid() const override { return tabs_ != nullptr && index_ < tabs_->count(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(tabs_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) {
            return {};
        }
        if (t == QAccessible::Name) {
            const QString name = tabs_->accessibleTabName(index_);
            return name.isEmpty() ? tabs_->tabText(index_).trimmed() : name;
        }
        return t == QAccessible::Description ? tabs_->tabToolTip(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect tab = tabs_->tabRect(index_);
        return {tabs_->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool current = index_ == tabs_->currentIndex();
        s.disabled = !tabs_->isEnabled() || !tabs_->isTabEnabled(index_);
        s.invisible = !tabs_->isVisible() || !tabs_->isTabVisible(index_);
        s.focusable = tabs_->focusPolicy() != Qt::NoFocus;
        s.focused = current && tabs_->hasFocus();
        s.selectable = true;
        s.selected = current;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (isValid() && name == pressAction() && tabs_->isEnabled()) {
            tabs_->setCurrentIndex(index_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int index() const { return index_; }

  private:
    QPointer<QTabBar> tabs_;
    int index_;
};

class ExerciseTabsAccessible final : public QAccessibleWidget {
  public:
    explicit ExerciseTabsAccessible(QTabBar* tabs)
        : QAccessibleWidget(tabs, QAccessible::PageTabList) {}
    ~ExerciseTabsAccessible() override {
        for (const QAccessible::Id id : std::as_const(tabIds_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return tabs()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= tabs()->count()) {
            return nullptr;
        }
        if (const auto found = tabIds_.constFind(index); found != tabIds_.cend()) {
            return QAccessible::accessibleInterface(*found);
        }
        auto* tab = new ExerciseTabAccessible(tabs(), index);
        tabIds_.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = tabIds_.cbegin(); it != tabIds_.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child) {
                return it.key() < tabs()->count() ? it.key() : -1;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = tabs()->mapFromGlobal(QPoint(x, y));
        const int index = tabs()->tabAt(at);
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return tabs()->hasFocus() ? child(tabs()->currentIndex()) : nullptr;
    }

  private:
    QTabBar* tabs() const { return static_cast<QTabBar*>(widget()); }
    mutable QHash<int, QAccessible::Id> tabIds_;
};

QAccessibleInterface* accessibleMainFormControl(const QString&, QObject* object) {
    if (resultBoxes().contains(object)) {
        return new ResultBoxAccessible(static_cast<QLineEdit*>(object));
    }
    if (exerciseTabs().contains(object)) {
        return new ExerciseTabsAccessible(static_cast<QTabBar*>(object));
    }
    return nullptr;
}

// Before the first description is asked for; a control described earlier keeps it.
void installFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleMainFormControl);
        return true;
    }();
    (void)installed;
}

template <typename Description, typename Control>
void describe(QSet<const QObject*>& kind, Control* control) {
    installFactoryOnce();
    kind.insert(control);
    QObject::connect(control, &QObject::destroyed, [&kind](QObject* gone) { kind.remove(gone); });
    // With a screen reader on, the control's stock description was made as it was built;
    // it is dropped so that ours takes its place.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
        made != nullptr && dynamic_cast<Description*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

}  // namespace

void describeAsResultBox(QLineEdit* box) {
    describe<ResultBoxAccessible>(resultBoxes(), box);
}

void describeAsExerciseTabs(QTabBar* tabs) {
    describe<ExerciseTabsAccessible>(exerciseTabs(), tabs);
}
