// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextBrowser>

#include <optional>

class QHelpEngineCore;
class QImage;

namespace winhelp {

// Shows topics of a help file: pages and pictures come from the help engine; links
// outside the file go to the desktop's own programs.
class TopicBrowser final : public QTextBrowser {
    Q_OBJECT
  public:
    TopicBrowser(QHelpEngineCore& engine, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

    // Makes `url` the current topic at once, in the history too, but reads its page only
    // when the event loop next runs, and not at all if another topic has taken its place by
    // then: a page replaced before anyone could see it is never read or laid out.
    void setSourceSoon(const QUrl& url);

  protected:
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;
    void customEvent(QEvent* event) override;

  private:
    // Reads the page of the topic set to be read soon, if it is still the current one.
    void readSoonPage();
    QImage vectorImageAtScreenScale(const QByteArray& content) const;
    void follow(const QUrl& link);

    QHelpEngineCore& engine_;
    bool standIn_ = false;      // pages asked for now are left unread
    std::optional<QUrl> soon_;  // the topic whose page is still to be read
};

}  // namespace winhelp
