// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextBrowser>

#include <optional>

class QImage;

namespace winhelp {

class HelpCollection;

// Shows topics of a help file: pages and pictures come from its collection; links
// outside the file go to the desktop's own programs.
class TopicBrowser final : public QTextBrowser {
    Q_OBJECT
  public:
    TopicBrowser(const HelpCollection& collection, QWidget* parent = nullptr);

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

    const HelpCollection& collection_;
    bool standIn_ = false;      // pages asked for now are left unread
    std::optional<QUrl> soon_;  // the topic whose page is still to be read
};

}  // namespace winhelp
