// The forms in which the app reads and writes JSON and times, as far as the services need them.
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace tavo::services {

/// Throw Error unless the text is JSON of that shape.
QJsonObject parseObject(const QString& json);
QJsonArray parseArray(const QString& json);

QString jsonText(const QJsonObject& object);
QString jsonText(const QJsonArray& array);

/// The list of values that are JSON texts already.
QString jsonList(const QStringList& elements);

/// "01/31/2024 09:05:00". An invalid time gives the first moment of year 1, since the app cannot read a null.
QString recordTime(const QDateTime& time);

QDateTime currentTime();

} // namespace tavo::services
