// render_icons KIND FILE SIZE: draws one of Program Manager's item icons as a PNG, at build
// time. KIND is "help-book" (a closed book with a question mark) or "text" (a written page).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <cstring>

namespace {

// Sizes are fractions of s, so the drawing scales to the requested size. Later shapes cover
// earlier ones: pages, cover, spine, then the question mark.
void drawHelpBook(QPainter& p, qreal s) {
    const QRectF cover(s * 0.18, s * 0.08, s * 0.66, s * 0.84);
    // Pages show along the bottom and the right edge.
    p.setPen(QPen(QColor(90, 90, 90), s / 48.0));
    p.setBrush(QColor(250, 248, 235));
    // At size 100 the pages stick out 4 pixels on the right and 2 at the bottom; the cover hides
    // the rest.
    p.drawRoundedRect(cover.adjusted(s * 0.04, s * 0.04, s * 0.04, s * 0.02), s * 0.04, s * 0.04);
    p.setPen(QPen(QColor(20, 40, 110), s / 32.0));
    p.setBrush(QColor(40, 80, 170));
    p.drawRoundedRect(cover, s * 0.05, s * 0.05);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 40, 110));
    p.drawRect(QRectF(cover.left(), cover.top(), s * 0.08, cover.height()));
    QFont font(QStringLiteral("Sans"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(s * 0.56));
    p.setFont(font);
    p.setPen(QColor(255, 220, 60));
    // The spine's width is taken off the left, so the mark is centred on the visible part of the
    // cover.
    p.drawText(cover.adjusted(s * 0.08, 0, 0, 0), Qt::AlignCenter, QStringLiteral("?"));
}

void drawTextPage(QPainter& p, qreal s) {
    const QRectF page(s * 0.18, s * 0.06, s * 0.64, s * 0.88);
    const qreal fold = s * 0.18;
    QPainterPath outline;
    outline.moveTo(page.topLeft());
    outline.lineTo(page.right() - fold, page.top());
    outline.lineTo(page.right(), page.top() + fold);
    outline.lineTo(page.bottomRight());
    outline.lineTo(page.bottomLeft());
    outline.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), s / 40.0));
    p.setBrush(Qt::white);
    p.drawPath(outline);
    // The triangle is left open: filling closes it, and its slanted edge was already drawn with
    // the outline.
    QPainterPath corner;
    corner.moveTo(page.right() - fold, page.top());
    corner.lineTo(page.right() - fold, page.top() + fold);
    corner.lineTo(page.right(), page.top() + fold);
    p.setBrush(QColor(220, 220, 220));
    p.drawPath(corner);
    p.setPen(QPen(QColor(70, 70, 70), s / 28.0, Qt::SolidLine, Qt::FlatCap));
    for (int line = 0; line < 6; ++line) {
        // At size 100 the lines lie at 32, 42 and so on to 82, inside a page that ends at 94. The
        // sixth stops halfway, like the end of a paragraph.
        const qreal y = page.top() + fold + s * 0.08 + line * s * 0.1;
        const qreal end = line == 5 ? page.left() + page.width() * 0.5 : page.right() - s * 0.1;
        p.drawLine(QPointF(page.left() + s * 0.1, y), QPointF(end, y));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4 ||
        (std::strcmp(argv[1], "help-book") != 0 && std::strcmp(argv[1], "text") != 0)) {
        std::fprintf(stderr, "usage: render_icons help-book|text FILE SIZE\n");
        return 2;
    }
    // A build machine may have no display. The platform must be chosen before the application
    // object exists, and a caller's own choice is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const int size = QString::fromLocal8Bit(argv[3]).toInt();
    // Text that is no number converts to 0, so the lower bound refuses it too.
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "render_icons: '%s' is no icon size\n", argv[3]);
        return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends painting before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        if (std::strcmp(argv[1], "help-book") == 0) {
            drawHelpBook(painter, size);
        } else {
            drawTextPage(painter, size);
        }
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render_icons: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
