// The applications to join an enterprise: one to a phone.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tavo::services {

class Database;

struct Application {
    QString phone;
    QString enterprise;
    QString nickname;
    bool refused = false;
};

class Applications {
public:
    explicit Applications(Database& database) : database_(database) {}

    /// Replaces the phone's earlier application.
    void save(const Application& application);
    std::optional<Application> of(const QString& phone) const;
    QList<Application> pending(const QString& enterprise) const;
    void remove(const QString& phone);
    void withdraw(const QString& phone);

    /// The enterprise that the phone may speak to as an applicant, or nothing. A withdrawn application counts for a
    /// few minutes more, since the app tells the administrators only after it has withdrawn.
    QString addressee(const QString& phone) const;

private:
    Database& database_;
};

} // namespace tavo::services
