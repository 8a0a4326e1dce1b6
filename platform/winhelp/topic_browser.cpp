#include "topic_browser.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <QDesktopServices>
#include <QHelpEngineCore>
#include <QTextDocument>

namespace winhelp {

TopicBrowser::TopicBrowser(QHelpEngineCore& engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine) {
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &TopicBrowser::follow);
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
    const QByteArray content = engine_.fileData(url);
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

void TopicBrowser::follow(const QUrl& link) {
    const QUrl url = link.isRelative() ? source().resolved(link) : link;
    if (url.scheme() == QLatin1String("qthelp")) {
        setSource(url);
    } else {
        QDesktopServices::openUrl(url);
    }
}

}  // namespace winhelp
