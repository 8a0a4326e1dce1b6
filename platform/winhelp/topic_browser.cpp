#include "topic_browser.h"

#include <QDesktopServices>
#include <QHelpEngineCore>
#include <QTextDocument>

namespace winhelp {

TopicBrowser::TopicBrowser(QHelpEngineCore& engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine) {
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &TopicBrowser::follow);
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
