// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for help as a text browser shows it: a bare Qt Widgets window with one
// label that, on F1, shows a topic's HTML file (its style sheet and pictures beside it) in a
// QTextBrowser, with no help engine and no database.
//   bench_bare_text_help TOPIC-HTML-FILE
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>

namespace {

class Window final : public QLabel {
  public:
    explicit Window(QString file) : QLabel(QStringLiteral("Kubos")), file_(std::move(file)) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_F1) {
            QLabel::keyPressEvent(event);
            return;
        }
        auto* browser = new QTextBrowser;
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setSource(QUrl::fromLocalFile(file_));
        if (browser->document()->isEmpty()) {
            qFatal("cannot read %s", qPrintable(file_));
        }
        browser->setWindowTitle(QStringLiteral("Bare Help - ") + browser->documentTitle());
        browser->resize(780, 560);
        browser->show();
    }

  private:
    QString file_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        qFatal("usage: bench_bare_text_help TOPIC-HTML-FILE");
    }
    Window window(QString::fromLocal8Bit(argv[1]));
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(509, 393);
    window.show();
    return QApplication::exec();
}
