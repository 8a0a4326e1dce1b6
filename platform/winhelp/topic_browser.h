#pragma once

#include <QTextBrowser>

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

  private:
    QImage vectorImageAtScreenScale(const QByteArray& content) const;
    void follow(const QUrl& link);

    QHelpEngineCore& engine_;
};

}  // namespace winhelp
