#pragma once

#include "program_manager.h"

#include <QObject>
#include <QString>

// The DDE server side of Program Manager on the session bus: topic "progman".
class ProgManService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kubos.DdeServer")
  public:
    explicit ProgManService(progman::ProgramManager& manager, QObject* parent = nullptr)
        : QObject(parent), manager_(manager) {}

  public Q_SLOTS:
    // True when this server holds topic (matched regardless of case).
    bool Connect(const QString& topic);
    // Carries out the commands of text for topic; false when the topic is not served, the
    // text is malformed or a command fails.
    bool Execute(const QString& topic, const QString& text);

  private:
    progman::ProgramManager& manager_;
};
