// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Main_h_accessible.h"

#include "read_only_text.h"

#include "trainer_engine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTabBar>

namespace {

// Boxes handed to describeAsResultBox. The accessibility factory looks an object up here to decide
// which description it gets, so membership, not class, makes a line edit a result box. A
// function-local static is built on first use and outlives the connections in describe() that
// refer to it.
QSet<const QObject*>& resultBoxes() {
    static QSet<const QObject*> boxes;
    return boxes;
}

QSet<const QObject*>& tabLists() {
    static QSet<const QObject*> tabs;
    return tabs;
}

// Tab into a tab list tells the list and then its current tab, as an arrow in it does: a
// screen reader that hears only the list never learns which tab is current.
class CurrentTabFocus final : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Returns false whatever the event, so the tab bar still handles its own focus-in. The
    // announcement is queued because the filter runs before the tab bar has seen the event; with
    // the tab bar as context object, the call is dropped if the bar is destroyed first.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* tabs = static_cast<QTabBar*>(watched);
            QMetaObject::invokeMethod(
                tabs,
                [tabs] {
                    // Checked again when the queued call runs: the focus may have moved on by
                    // then, and an empty list has current index -1.
                    if (tabs->hasFocus() && tabs->currentIndex() >= 0) {
                        QAccessibleEvent focused(tabs, QAccessible::Focus);
                        // The child number is the tab index, which TabListAccessible::child()
                        // turns into the description of that tab.
                        focused.setChild(tabs->currentIndex());
                        QAccessible::updateAccessibility(&focused);
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

// A result box the program writes. Its characters are placed where they are drawn, so that
// a screen reader's review of the screen reads each value beside its label.
class ResultBoxAccessible final : public ReadOnlyTextAccessible {
  public:
    explicit ResultBoxAccessible(QLineEdit* box)
        : ReadOnlyTextAccessible(box, QAccessible::EditableText) {}

    // A Tab stop where the learner reads the value with its name.
    QAccessible::State state() const override {
        QAccessible::State s = ReadOnlyTextAccessible::state();
        s.focusable = box()->focusPolicy() != Qt::NoFocus;
        return s;
    }

    // Answers in screen coordinates. An offset outside the text and a character wholly outside the
    // box both give an empty rectangle; a character partly cut off gives only its visible part.
    QRect characterRect(int offset) const override {
        const QString shown = shownText();
        if (offset < 0 || offset >= shown.size()) {
            return {};
        }
        const QFontMetrics metrics(box()->font());
        const QRect line = textLine(metrics);
        // A character starts where the text before it ends: in "12.5", offset 2 starts one width
        // of "12" from the left of the line.
        const int left = line.left() + metrics.horizontalAdvance(shown.left(offset));
        // A text wider than the box shows its end; what is cut off is nowhere on the screen.
        const QRect drawn =
            QRect(left, line.top(), metrics.horizontalAdvance(shown.at(offset)), line.height())
                .intersected(box()->rect());
        if (drawn.isEmpty()) {
            return {};
        }
        return {box()->mapToGlobal(drawn.topLeft()), drawn.size()};
    }
    // The inverse of characterRect(), found by trying each character in turn. Characters that are
    // cut off have an empty rectangle, which contains no point, so they are never hit.
    int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point)) {
                return offset;
            }
        }
        return -1;
    }

  protected:
    QString shownText() const override { return box()->text(); }

  private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    // Where the line edit draws its text: inside its margins (and its own two pixels each
    // side), aligned as the box says, centred from top to bottom.
    QRect textLine(const QFontMetrics& metrics) const {
        constexpr int kEditMargin = 2;
        const QRect inside = box()
                                 ->contentsRect()
                                 .marginsRemoved(box()->textMargins())
                                 .adjusted(kEditMargin, 0, -kEditMargin, 0);
        const int width = metrics.horizontalAdvance(shownText());
        // QRect::right() is the last pixel inside, hence the + 1. With inside from 2 to 51 (width
        // 50) and a text 20 wide, right alignment starts at 51 + 1 - 20 = 32 and centring at 2 +
        // 15 = 17. A right-aligned text 60 wide starts at -8, so its beginning is what gets cut
        // off.
        const int left = box()->alignment() & Qt::AlignRight ? inside.right() + 1 - width
                         : box()->alignment() & Qt::AlignHCenter
                             ? inside.left() + (inside.width() - width) / 2
                             : inside.left();
        // The + 1 puts an odd spare pixel above the text: 20 high with a 15 high font gives (5 +
        // 1) / 2 = 3.
        const int top = inside.top() + (inside.height() - metrics.height() + 1) / 2;
        return {left, top, width, metrics.height()};
    }
};

// Tab reaches a result box without changing its look: the line edit's own focus-in would
// select the whole text, which draws a highlight the designed box never shows.
class QuietFocus final : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Returning true keeps the event from the line edit. The box still holds the focus, since Qt
    // has moved it before the event is delivered; other events pass through.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::FocusIn; }
};

// Describes one tab, which is no QObject of its own, so object() is null and the tab is known by
// its bar and index. It belongs to a position rather than to a particular tab: after a refill it
// tells whatever tab now stands at that index.
class PageTabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    PageTabAccessible(QTabBar* tabs, int index) : tabs_(tabs), index_(index) {}

    // The QPointer turns null when the bar is destroyed, and the index falls out of range when
    // tabs are removed. It becomes valid again once the bar has enough tabs, so methods that read
    // the tab ask this first.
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
        // Returns before the lines below, which would use a null bar or a tab that is gone.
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
    // The cast matters: the action interface is a second base class at its own address within the
    // object, so handing out plain `this` as void* would give the caller a wrong pointer.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // Pressing a tab selects it through the bar, so whatever is connected to its currentChanged
    // signal runs as for a click.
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

// Describes the list and makes its tab descriptions on demand, remembering their ids by index.
class TabListAccessible final : public QAccessibleWidget {
  public:
    explicit TabListAccessible(QTabBar* tabs) : QAccessibleWidget(tabs, QAccessible::PageTabList) {}
    // QAccessible owns the registered tab descriptions, so they are released by id; otherwise they
    // would stay registered after the list is gone.
    ~TabListAccessible() override {
        for (const QAccessible::Id id : std::as_const(tabIds_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return tabs()->count(); }
    // One index keeps one object and id, so a screen reader holding a tab finds the same one
    // again. Shrinking the list leaves cached entries in place: they are refused by the range
    // check and handed out again when the list regrows.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= tabs()->count()) {
            return nullptr;
        }
        if (const auto found = tabIds_.constFind(index); found != tabIds_.cend()) {
            return QAccessible::accessibleInterface(*found);
        }
        auto* tab = new PageTabAccessible(tabs(), index);
        tabIds_.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    // Searches only the tabs already handed out. After shrinking from 7 tabs to 3, the entry
    // cached for index 5 answers -1.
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
    // With an empty list the current index is -1, for which child() gives null.
    QAccessibleInterface* focusChild() const override {
        return tabs()->hasFocus() ? child(tabs()->currentIndex()) : nullptr;
    }
    // The tooltip repeats the name: said once is enough.
    QString text(QAccessible::Text t) const override {
        const QString said = QAccessibleWidget::text(t);
        return t == QAccessible::Description && said == QAccessibleWidget::text(QAccessible::Name)
                   ? QString()
                   : said;
    }

  private:
    QTabBar* tabs() const { return static_cast<QTabBar*>(widget()); }
    // Mutable because the const child() fills it.
    mutable QHash<int, QAccessible::Id> tabIds_;
};

// Called by Qt when an object needs a description. Null leaves the object to the other factories
// and the stock description. The casts rely on the sets being filled only by the two describeAs
// functions, which take the matching types.
QAccessibleInterface* accessibleMainFormControl(const QString&, QObject* object) {
    if (resultBoxes().contains(object)) {
        return new ResultBoxAccessible(static_cast<QLineEdit*>(object));
    }
    if (tabLists().contains(object)) {
        return new TabListAccessible(static_cast<QTabBar*>(object));
    }
    return nullptr;
}

// Before the first description is asked for; a control described earlier keeps it.
void installFactoryOnce() {
    // The initializer of a static runs once, so later calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleMainFormControl);
        return true;
    }();
    (void)installed;
}

// The control must be in its set before the old description is dropped, because the next query
// goes through the factory, which looks there.
template <typename Description, typename Control>
void describe(QSet<const QObject*>& kind, Control* control) {
    installFactoryOnce();
    kind.insert(control);
    // Without this, a later object created at the same address would be taken for a registered
    // one. Only the pointer value is used, as the control is already being destroyed.
    QObject::connect(control, &QObject::destroyed, [&kind](QObject* gone) { kind.remove(gone); });
    // With a screen reader on, the control's stock description was made as it was built;
    // it is dropped so that ours takes its place.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
        made != nullptr && dynamic_cast<Description*>(made) == nullptr) {
        // Reached only for a description of another kind; when the query above has just made ours
        // through the factory, it is kept.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

}  // namespace

void describeAsResultBox(QLineEdit* box) {
    // Tab reaches the box but a mouse click does not focus it.
    box->setFocusPolicy(Qt::TabFocus);
    box->installEventFilter(new QuietFocus(box));
    describe<ResultBoxAccessible>(resultBoxes(), box);
}

void describeAsTabList(QTabBar* tabs) {
    tabs->installEventFilter(new CurrentTabFocus(tabs));
    describe<TabListAccessible>(tabLists(), tabs);
}

namespace {

// Free functions have no class context, so the strings are looked up under the main window's.
QString tr(const char* text) {
    return QCoreApplication::translate("TMainForm", text);
}

// Two dice showing 3 and 5 give "3 and 5"; otherwise only the first die is told.
QString facesText(const engine::EvaluatedThrow& evaluated) {
    return evaluated.diceCount == 2
               ? tr("%1 and %2").arg(evaluated.dice.die1).arg(evaluated.dice.die2)
               : QString::number(evaluated.dice.die1);
}

}  // namespace

QString throwAnnouncement(const engine::EvaluatedThrow& evaluated, int exercise, bool brief) {
    if (!evaluated.trialComplete) {
        if (exercise == 0) {
            return brief ? facesText(evaluated) : tr("Threw %1").arg(facesText(evaluated));
        }
        // In a fast run, a throw that leaves the trial open gives an empty string, except in
        // exercise 0 above, where the faces are told.
        return brief ? QString() : tr("Threw %1").arg(facesText(evaluated));
    }
    if (brief) {
        // Both is tested first, since either single test would also hold then. An outcome of 8
        // with only Best right becomes "8, Best right".
        const QString right = evaluated.bestRight && evaluated.safeRight ? tr("both right")
                              : evaluated.bestRight                      ? tr("Best right")
                              : evaluated.safeRight                      ? tr("Safe right")
                                                                         : tr("none right");
        return tr("%1, %2").arg(evaluated.outcome).arg(right);
    }
    // A trial of one die is its face.
    const bool oneFace = evaluated.diceCount == 1 && evaluated.outcome == evaluated.dice.die1;
    // Trial 3 with one die showing 4 reads "Trial 3: 4."; with two dice, 3 and 5, it reads "Trial
    // 3: threw 3 and 5, outcome 8."
    const QString trial = oneFace ? tr("Trial %1: %2.").arg(evaluated.trials).arg(evaluated.outcome)
                                  : tr("Trial %1: threw %2, outcome %3.")
                                        .arg(evaluated.trials)
                                        .arg(facesText(evaluated))
                                        .arg(evaluated.outcome);
    // The trial sentence goes in first and the verdicts follow, as in "Trial 3: 4. Best right.
    // Safe wrong."
    return tr("%1 Best %2. Safe %3.")
        .arg(trial)
        .arg(evaluated.bestRight ? tr("right") : tr("wrong"))
        .arg(evaluated.safeRight ? tr("right") : tr("wrong"));
}
