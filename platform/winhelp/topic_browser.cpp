// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "topic_browser.h"

#include "help_collection.h"
#include "spoken_line.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <QDesktopServices>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace winhelp {

namespace {
const QEvent::Type kReadSoonPage = QEvent::Type(QEvent::registerEventType());
}

TopicBrowser::TopicBrowser(const HelpCollection& collection, QWidget* parent)
    : QTextBrowser(parent), collection_(collection) {
    setOpenLinks(false);
    // A caret the arrows move, so a screen reader reads the topic line by line.
    setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
    connect(this, &QTextBrowser::anchorClicked, this, &TopicBrowser::follow);
    // A link reached from the keyboard (Tab) is selected, and told by its text.
}

// A vector picture drawn at the screen's pixel ratio, so it stays sharp on a high-density
// screen; a null image for bitmaps, which the document scales itself.
QImage TopicBrowser::vectorImageAtScreenScale(const QByteArray& content) const {
    const qreal ratio = devicePixelRatioF();
    if (ratio <= 1.0) {
        return {};  // without asking the image plugins what the picture is
    }
    QBuffer buffer;
    buffer.setData(content);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "svg" && format != "svgz") {
        return {};
    }
    reader.setScaledSize(reader.size() * ratio);
    QImage image = reader.read();
    image.setDevicePixelRatio(ratio);
    return image;
}

QVariant TopicBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() != QLatin1String("qthelp")) {
        return QTextBrowser::loadResource(type, name);
    }
    if (type == QTextDocument::HtmlResource && standIn_) {
        return QStringLiteral(" ");  // not empty, which the browser would warn about
    }
    const QByteArray content = collection_.fileData(url);
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource) {
        return QString::fromUtf8(content);
    }
    if (type == QTextDocument::ImageResource) {
        if (QImage sharp = vectorImageAtScreenScale(content); !sharp.isNull()) {
            return sharp;
        }
    }
    return content;
}

void TopicBrowser::setSourceSoon(const QUrl& url) {
    standIn_ = true;
    setSource(url);
    standIn_ = false;
    if (!soon_) {
        // Ahead of anything else queued, such as bringing the window up.
        QCoreApplication::postEvent(this, new QEvent(kReadSoonPage), Qt::HighEventPriority);
    }
    soon_ = source();
}

bool TopicBrowser::focusNextPrevChild(bool next) {
    const bool onLink = QTextBrowser::focusNextPrevChild(next);
    // A link reached with Tab is selected, and told by its text.
    const QTextCursor link = textCursor();
    if (onLink && hasFocus() && link.hasSelection() && link.charFormat().isAnchor()) {
        announce(this, link.selectedText());
    }
    return onLink;
}

void TopicBrowser::showEvent(QShowEvent* event) {
    readSoonPage();  // a window brought up at once never shows the stand-in
    QTextBrowser::showEvent(event);
}

void TopicBrowser::customEvent(QEvent* event) {
    if (event->type() == kReadSoonPage) {
        readSoonPage();
    }
    QTextBrowser::customEvent(event);
}

void TopicBrowser::readSoonPage() {
    const std::optional<QUrl> url = std::exchange(soon_, std::nullopt);
    if (!url || source() != *url) {
        return;
    }
    // Its place in the history is taken already; only the page is missing.
    setHtml(QString::fromUtf8(collection_.fileData(*url)));
    if (url->hasFragment()) {
        scrollToAnchor(url->fragment());
    } else {
        verticalScrollBar()->setValue(0);
    }
    emit sourceChanged(*url);
}

void TopicBrowser::follow(const QUrl& link) {
    const QUrl url = link.isRelative() ? source().resolved(link) : link;
    if (url.scheme() == QLatin1String("qthelp")) {
        setSource(url);
    } else {
        QDesktopServices::openUrl(url);
    }
}

}  // namespace winhelp
