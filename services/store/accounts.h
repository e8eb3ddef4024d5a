// The accounts, their password hashes and the devices bound to them.
#pragma once

#include <QList>
#include <QString>

namespace tavo::services {

class Database;

struct Device {
    QString code;
    QString name;
    QString model;
    int type = 0;
};

class Accounts {
public:
    static constexpr int deviceLimit = 3;

    Accounts(Database& database, bool cheapHashes) : database_(database), cheapHashes_(cheapHashes) {}

    bool any() const;
    bool exists(const QString& phone) const;
    void create(const QString& phone, const QString& password);
    void remove(const QString& phone);

    bool passwordMatches(const QString& phone, const QString& password) const;
    void setPassword(const QString& phone, const QString& password);

    /// False when the device is new to an account that has reached the limit.
    bool bindDevice(const QString& phone, const Device& device);
    void unbindDevice(const QString& phone, const QString& code);
    QList<Device> devices(const QString& phone) const;

    /// An empty id ends the device's push messages.
    void setPushId(const QString& phone, const QString& device, const QString& pushId);

private:
    QString hash(const QString& password) const;

    Database& database_;
    bool cheapHashes_;
};

} // namespace tavo::services
