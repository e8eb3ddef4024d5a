#include "services/record_text.h"

#include "platform/date_time.h"
#include "platform/error.h"

#include <QJsonDocument>

namespace tavo::services {

QJsonObject parseObject(const QString& json) {
    const auto document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isObject())
        throw Error("not a JSON object");
    return document.object();
}

QJsonArray parseArray(const QString& json) {
    const auto document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isArray())
        throw Error("not a JSON list");
    return document.array();
}

QString jsonText(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString jsonText(const QJsonArray& array) {
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString jsonList(const QStringList& elements) {
    return '[' + elements.join(',') + ']';
}

QString recordTime(const QDateTime& time) {
    return time.isValid() ? time.toString(u"MM/dd/yyyy HH:mm:ss") : "01/01/0001 00:00:00";
}

QDateTime currentTime() {
    return DateTime::now().toQDateTime();
}

} // namespace tavo::services
