// The enterprises' notifications, numbered by the server, and who has read them.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace tavo::services {

class Database;

class Notices {
public:
    explicit Notices(Database& database) : database_(database) {}

    /// Files the notification under its 企业账号 and gives its id.
    int add(const QJsonObject& notice);

    /// Oldest first, each with its Id and its present 已读人员.
    QJsonArray all(const QString& enterprise) const;

    void markRead(int id, const QString& phone);

private:
    Database& database_;
};

} // namespace tavo::services
