// The visitors of the storefronts and what they liked.
#pragma once

#include <QDateTime>
#include <QJsonArray>

namespace tavo::services {

class Database;

struct Visitor {
    QString openid;
    QString gender;
    QString phone;
    /// An address.
    QString avatar;
    QString nickname;
};

class Visitors {
public:
    explicit Visitors(Database& database) : database_(database) {}

    void add(const Visitor& visitor);

    /// `liked` is "plan code;kind;file", or empty for the start of a visit.
    void addLike(const QString& enterprise, const QString& openid, const QDateTime& time, const QString& liked);

    /// In the order written.
    QJsonArray likes(const QString& enterprise) const;

    /// Those of the ids that are known.
    QJsonArray find(const QStringList& openids) const;

private:
    Database& database_;
};

} // namespace tavo::services
