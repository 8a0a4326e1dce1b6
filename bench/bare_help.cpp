// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for help: a bare Qt Widgets window with one label that, on F1, opens a
// minimal Qt help window on a compiled help file at one topic.
//   bench_bare_help HELP-FILE TOPIC-ID
#include <QApplication>
#include <QDir>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QKeyEvent>
#include <QLabel>
#include <QStandardPaths>
#include <QTextBrowser>

namespace {

class Browser final : public QTextBrowser {
  public:
    explicit Browser(QHelpEngineCore& engine) : engine_(engine) {}

    // QTextBrowser asks here for the page itself and for its style sheets and pictures; qthelp
    // addresses are answered from the engine's data, others by the base class.
    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (url.scheme() != QLatin1String("qthelp")) {
            return QTextBrowser::loadResource(type, name);
        }
        return engine_.fileData(url);
    }

  private:
    // Not owned: the engine is a child of Window and must outlive this browser.
    QHelpEngineCore& engine_;
};

class Window final : public QLabel {
  public:
    Window(QString file, QString topic)
        : QLabel(QStringLiteral("Kubos")), file_(std::move(file)), topic_(std::move(topic)) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_F1) {
            QLabel::keyPressEvent(event);
            return;
        }
        // The first F1 pays for setting up the engine; later presses reuse it and only look up and
        // open the topic.
        if (!engine_) {
            const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
            QDir().mkpath(folder);
            engine_ = new QHelpEngineCore(folder + QStringLiteral("/bare.qhc"), this);
            // Registering writes to the collection file, so this must come before setupData().
            engine_->setReadOnly(false);
            engine_->setupData();
            const QString ns = QHelpEngineCore::namespaceName(file_);
            // The collection file outlasts the program, so a later start finds the namespace
            // registered and skips this step.
            if (!engine_->registeredDocumentations().contains(ns)) {
                engine_->registerDocumentation(file_);
            }
        }
        const QList<QHelpLink> links = engine_->documentsForIdentifier(topic_);
        if (links.isEmpty()) {
            qFatal("no topic %s", qPrintable(topic_));
        }
        // Without a parent it is a window of its own, freed on closing; each F1 opens another.
        auto* browser = new Browser(*engine_);
        browser->setAttribute(Qt::WA_DeleteOnClose);
        browser->setSource(links.first().url);
        // The title is known only once setSource() has loaded the page.
        browser->setWindowTitle(QStringLiteral("Bare Help - ") + browser->documentTitle());
        browser->resize(780, 560);
        browser->show();
    }

  private:
    QString file_;
    QString topic_;
    QHelpEngineCore* engine_ = nullptr;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // QApplication has already removed the Qt options it knows from argc.
    if (argc != 3) {
        qFatal("usage: bench_bare_help HELP-FILE TOPIC-ID");
    }
    Window window(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(509, 393);
    window.show();
    return QApplication::exec();
}
