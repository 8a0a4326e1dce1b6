#include "progman_service.h"

bool ProgManService::Connect(const QString& topic) {
    return topic.compare(QLatin1String("progman"), Qt::CaseInsensitive) == 0;
}

bool ProgManService::Execute(const QString& topic, const QString& text) {
    return Connect(topic) && manager_.Execute(text.toStdString());
}
