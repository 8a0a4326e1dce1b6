// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <QUrl>

#include <functional>
#include <memory>

class QLineEdit;
class QTabWidget;
class QHelpIndexWidget;
class QHelpSearchEngine;

namespace winhelp {

class ContentsTree;
class HelpCollection;
class TopicBrowser;

// The viewer window of one help file: contents, index, full-text search and the
// topic browser with back and forward.
class HelpWindow final : public QMainWindow {
    Q_OBJECT
  public:
    // `helpOnHelp` opens the viewer's own help when its button is used.
    HelpWindow(std::unique_ptr<HelpCollection> collection, std::function<void()> helpOnHelp);
    ~HelpWindow() override;

    HelpCollection& collection() const { return *collection_; }

    // Shows, raises and activates the window.
    void present();
    // The same once the calls in hand are done, unless one of them presents it first: a
    // window opened at its contents and then sent to a topic in one go (as the program's
    // topics are opened) is laid out and drawn at that topic only.
    void presentSoon();
    // Presents the window now if it is waiting to come up.
    void presentIfDue();

    void showTopic(const QUrl& url);
    // The Contents tab and the file's opening topic.
    void showContents();
    // The Index tab with `key` typed into its box, which has the focus.
    void showIndex(const QString& key);
    // The Search tab, its query box focused.
    void showSearch();

    TopicBrowser* browser() const { return browser_; }
    // Null until the Index tab is first shown.
    QLineEdit* indexKey() const { return indexKey_; }
    QHelpIndexWidget* indexList() const { return indexList_; }
    QTabWidget* tabs() const { return tabs_; }
    QHelpSearchEngine* searchEngine() const;

  protected:
    bool event(QEvent* e) override;

  private:
    void buildToolBar(std::function<void()> helpOnHelp);
    // Fills the Index tab the first time; its key box.
    QLineEdit* buildIndexTab();
    // Fills the Search tab the first time; its query box.
    QWidget* buildSearchTab();
    void showOneOf(const QList<QUrl>& urls, const QStringList& titles, const QString& keyword);
    // A topic chosen in the contents, the index or the search: shown with the focus, as the
    // help viewer's own list of topics hands it on, so it is read next and its title told.
    void showChosen(const QUrl& url);
    void updateTitle();

    std::unique_ptr<HelpCollection> collection_;
    TopicBrowser* browser_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    ContentsTree* contentsTree_ = nullptr;
    QWidget* indexTab_ = nullptr;
    QLineEdit* indexKey_ = nullptr;
    QHelpIndexWidget* indexList_ = nullptr;
    QWidget* searchTab_ = nullptr;
    bool indexScheduled_ = false;
    bool presentQueued_ = false;
};

}  // namespace winhelp
