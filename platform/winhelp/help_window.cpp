// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_window.h"

#include "contents_tree.h"
#include "edit_line.h"
#include "help_collection.h"
#include "spoken_line.h"
#include "topic_browser.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>

namespace winhelp {

namespace {

// How long after its first drawing a window starts its engine and the full-text indexing.
constexpr std::chrono::milliseconds kIndexingDelay{250};

// Qt's help widgets build their own children; give the unnamed ones the name of
// what they show, so a screen reader can announce them.
void nameInnerControls(QWidget* parent, const QString& editName) {
    // Names that are already set are kept, so calling this on a widget that labels some of its own
    // children does not override them.
    for (auto* edit : parent->findChildren<QLineEdit*>()) {
        if (edit->accessibleName().isEmpty()) {
            edit->setAccessibleName(editName);
        }
    }
    for (auto* button : parent->findChildren<QAbstractButton*>()) {
        if (button->accessibleName().isEmpty()) {
            // Icon-only buttons have no text, so the tool tip stands in, and the object name is
            // the last resort.
            const QString text = button->text().isEmpty() ? button->toolTip() : button->text();
            button->setAccessibleName(text.isEmpty() ? button->objectName() : text);
        }
    }
}

// The table of contents as the engine's model holds it once created.
QList<ContentsEntry> entriesOf(const QHelpContentItem& item) {
    QList<ContentsEntry> entries;
    for (int row = 0; row < item.childCount(); ++row) {
        const QHelpContentItem* child = item.child(row);
        entries.append({child->title(), child->url(), entriesOf(*child)});
    }
    return entries;
}

QList<ContentsEntry> entriesOf(QHelpContentModel& model) {
    QList<ContentsEntry> entries;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QHelpContentItem* item = model.contentItemAt(model.index(row, 0));
        entries.append({item->title(), item->url(), entriesOf(*item)});
    }
    return entries;
}

}  // namespace

HelpWindow::HelpWindow(std::unique_ptr<HelpCollection> collection, std::function<void()> helpOnHelp)
    : collection_(std::move(collection)) {
    setAttribute(Qt::WA_DeleteOnClose);

    browser_ = new TopicBrowser(*collection_);
    browser_->setAccessibleName(tr("Topic"));
    browser_->setObjectName(QStringLiteral("topic"));

    contentsTree_ = new ContentsTree;
    contentsTree_->setAccessibleName(tr("Contents"));
    connect(contentsTree_, &ContentsTree::linkActivated, this, &HelpWindow::showTopic);
    if (const auto& contents = collection_->contents()) {
        contentsTree_->fill(*contents);
    } else {
        // A file opened for the first time: the engine reads its contents in the background.
        QHelpContentModel* model = collection_->engine().contentModel();
        connect(model, &QHelpContentModel::contentsCreated, contentsTree_, [this, model] {
            collection_->keepContents(entriesOf(*model));
            contentsTree_->fill(*collection_->contents());
        });
    }

    tabs_ = new QTabWidget;
    tabs_->setAccessibleName(tr("Navigation"));
    tabs_->addTab(contentsTree_, tr("&Contents"));
    // The Index and Search tabs' controls are made when first shown; most windows show
    // only a topic and the contents.
    indexTab_ = new QWidget;
    tabs_->addTab(indexTab_, tr("&Index"));
    searchTab_ = new QWidget;
    tabs_->addTab(searchTab_, tr("&Search"));
    // Choosing a tab puts the caret where the learner types next.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        if (tabs_->currentWidget() == searchTab_) {
            buildSearchTab()->setFocus();
        } else if (tabs_->currentWidget() == indexTab_) {
            buildIndexTab()->setFocus();
        }
    });

    auto* splitter = new QSplitter;
    splitter->setAccessibleName(tr("Help"));
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 520});
    setCentralWidget(splitter);

    buildToolBar(std::move(helpOnHelp));
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);
    updateTitle();
    resize(780, 560);
}

bool HelpWindow::event(QEvent* e) {
    // Each start indexes anew; the engine skips documents it has indexed already. The
    // indexing, and with it the engine of a file opened from its digest (milliseconds of
    // database set-up on this thread), starts a moment after the window is first drawn, once
    // the display has shown it and handed it the focus, so neither slows the drawing. The
    // Index and Search tabs open the engine at once when they are shown sooner.
    if (e->type() == QEvent::Paint && !indexScheduled_) {
        indexScheduled_ = true;
        QTimer::singleShot(kIndexingDelay, this,
                           [this] { searchEngine()->scheduleIndexDocumentation(); });
    }
    return QMainWindow::event(e);
}

// Members are destroyed before the QMainWindow base, which would otherwise delete the child
// widgets only after collection_ and its engine were gone. Taking the central widget out and
// deleting it here removes the splitter, with the tabs and browser in it, while the engine still
// exists.
HelpWindow::~HelpWindow() {
    // The help widgets use the engine until they are gone; the engine goes last.
    delete takeCentralWidget();
}

void HelpWindow::buildToolBar(std::function<void()> helpOnHelp) {
    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->setAccessibleName(tr("Navigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* contents = bar->addAction(tr("&Contents"), this, &HelpWindow::showContents);
    QAction* index = bar->addAction(tr("&Index"), this, [this] { showIndex(QString()); });
    QAction* search = bar->addAction(tr("&Find"), this, &HelpWindow::showSearch);
    QAction* back = bar->addAction(tr("&Back"), browser_, &QTextBrowser::backward);
    QAction* forward = bar->addAction(tr("F&orward"), browser_, &QTextBrowser::forward);
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    // Both start disabled because there is no history yet; the browser's two availability signals
    // switch them from then on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // An empty function means no "How to Use Help" button, so it is never called unset.
    if (helpOnHelp) {
        bar->addAction(tr("&How to Use Help"), this, std::move(helpOnHelp));
    }
    for (QAction* action : {contents, index, search, back, forward}) {
        // text() returns a copy, so removing the '&' leaves the action's mnemonic alone:
        // "F&orward" gives the object name "forward".
        action->setObjectName(action->text().remove(QLatin1Char('&')).toLower());
    }
    // Goes over the bar's own list, so the optional help button is named as well.
    for (QAction* action : bar->actions()) {
        if (QWidget* button = bar->widgetForAction(action)) {
            button->setAccessibleName(action->text().remove(QLatin1Char('&')));
        }
    }
}

QLineEdit* HelpWindow::buildIndexTab() {
    if (indexKey_ != nullptr) {
        return indexKey_;
    }
    QHelpEngine& engine = collection_->engine();
    auto* layout = new QVBoxLayout(indexTab_);
    auto* label = new QLabel(tr("&Type the first letters of the word you are looking for:"));
    label->setWordWrap(true);
    indexKey_ = new EditLine(QString());
    indexKey_->setAccessibleName(label->text().remove(QLatin1Char('&')));
    label->setBuddy(indexKey_);
    indexList_ = engine.indexWidget();
    indexList_->setAccessibleName(tr("Index"));
    layout->addWidget(label);
    layout->addWidget(indexKey_);
    layout->addWidget(indexList_);

    connect(indexKey_, &QLineEdit::textChanged, indexList_,
            [this](const QString& text) { indexList_->filterIndices(text); });
    connect(indexKey_, &QLineEdit::returnPressed, indexList_,
            &QHelpIndexWidget::activateCurrentItem);
    connect(indexList_, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link, const QString&) { showTopic(link.url); });
    connect(indexList_, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links, const QString& keyword) {
                QList<QUrl> urls;
                QStringList titles;
                for (const QHelpLink& link : links) {
                    urls << link.url;
                    titles << link.title;
                }
                showOneOf(urls, titles, keyword);
            });
    return indexKey_;
}

// Fills the tab once, with the layout's presence as the mark that this is done. The query widget
// is fetched before that check because it is returned for focusing either way.
QWidget* HelpWindow::buildSearchTab() {
    QHelpSearchEngine* search = collection_->engine().searchEngine();
    QHelpSearchQueryWidget* query = search->queryWidget();
    if (searchTab_->layout() != nullptr) {
        return query;
    }
    auto* layout = new QVBoxLayout(searchTab_);
    QHelpSearchResultWidget* results = search->resultWidget();
    query->setAccessibleName(tr("Search for"));
    results->setAccessibleName(tr("Topics found"));
    layout->addWidget(query);
    layout->addWidget(results, 1);
    // The outer widgets' names do not reach the fields and buttons inside them, so those are named
    // separately.
    nameInnerControls(query, tr("Search for"));
    nameInnerControls(results, tr("Topics found"));

    connect(query, &QHelpSearchQueryWidget::search, search,
            [search, query] { search->search(query->searchInput()); });
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::showTopic);
    return query;
}

QHelpSearchEngine* HelpWindow::searchEngine() const {
    return collection_->engine().searchEngine();
}

void HelpWindow::present() {
    presentQueued_ = false;
    // A minimised window is restored, else the new topic loads where nobody sees it.
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    show();
    raise();
    activateWindow();
}

// Several calls before the event loop runs lead to one presentation.
void HelpWindow::presentSoon() {
    if (presentQueued_) {
        return;
    }
    presentQueued_ = true;
    QMetaObject::invokeMethod(this, &HelpWindow::presentIfDue, Qt::QueuedConnection);
}

void HelpWindow::presentIfDue() {
    if (presentQueued_) {
        present();
    }
}

// An empty URL, which the collection returns for an unknown topic, leaves the current page
// showing.
void HelpWindow::showTopic(const QUrl& url) {
    if (!url.isEmpty()) {
        browser_->setSource(url);
    }
}

void HelpWindow::showContents() {
    tabs_->setCurrentWidget(contentsTree_);
    // A window not up yet is often sent on to a topic at once.
    if (isVisible()) {
        showTopic(collection_->contentsPage());
    } else {
        browser_->setSourceSoon(collection_->contentsPage());
    }
}

void HelpWindow::showIndex(const QString& key) {
    tabs_->setCurrentWidget(indexTab_);
    // Needed even though changing tabs builds this one: when the Index tab is already current no
    // signal comes, and the lines below use its widgets.
    buildIndexTab();
    indexKey_->setText(key);
    // setText signals only a changed text, so an unchanged key would not filter the list without
    // this call.
    indexList_->filterIndices(key);
    indexKey_->setFocus();
    // With the key selected, the next typing replaces it.
    indexKey_->selectAll();
}

void HelpWindow::showSearch() {
    tabs_->setCurrentWidget(searchTab_);
    buildSearchTab()->setFocus();
}

// Asks which of several topics to open and waits for the answer; cancelling keeps the current
// page. `urls` and `titles` must run parallel.
void HelpWindow::showOneOf(const QList<QUrl>& urls, const QStringList& titles,
                           const QString& keyword) {
    bool chosen = false;
    const QString title =
        QInputDialog::getItem(this, tr("Topics Found"), tr("Topics about \"%1\":").arg(keyword),
                              titles, 0, false, &chosen);
    if (chosen) {
        // value() gives an empty URL for an index outside the list, and showTopic ignores that.
        showTopic(urls.value(titles.indexOf(title)));
    }
}

void HelpWindow::updateTitle() {
    const QString topic = browser_->documentTitle();
    setWindowTitle(topic.isEmpty() ? collection_->title()
                                   : collection_->title() + QStringLiteral(" - ") + topic);
    // A topic reached in an open window (a link followed, Back) is told by its title where
    // the focus is: a screen reader cannot speak the changed title bar.
    if (!topic.isEmpty() && isActiveWindow()) {
        announce(QApplication::focusWidget(), topic);
    }
}

}  // namespace winhelp
