#include "services/record_text.h"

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

QStringList objectTexts(const QString& list) {
    for (const QJsonValue element : parseArray(list)) {
        if (!element.isObject())
            throw Error("not a list of JSON objects");
    }
    QStringList texts;
    qsizetype start = 0;
    int depth = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            i += c == '\\' ? 1 : 0;
        else if (c == '{' && depth++ == 0)
            start = i;
        else if (c == '}' && --depth == 0)
            texts << list.sliced(start, i + 1 - start);
    }
    return texts;
}

QString recordTime(const QDateTime& time) {
    return time.isValid() ? time.toString(u"MM/dd/yyyy HH:mm:ss") : "01/01/0001 00:00:00";
}

QDateTime currentTime() {
    return QDateTime::currentDateTime();
}

} // namespace tavo::services
