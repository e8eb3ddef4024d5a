// What the maker publishes to everyone: the official plans and the app's newest version.
#pragma once

#include <QJsonArray>
#include <QStringList>

namespace tavo::services {

class Database;

class Catalogue {
public:
    explicit Catalogue(Database& database) : database_(database) {}

    /// `json` is a plan record, known by its id and withdrawn by its 官隐. `psdLink` is given out on request only.
    void savePlan(const QString& json, const QString& psdLink = {});

    /// The JSON texts by id, the withdrawn ones included.
    QStringList plans() const;
    int shownPlanCount() const;
    QString psdLink(int planId) const;

    void announceUpdate(const QString& software, double version, const QString& key);

    /// The update rows of one kind of app, or of all.
    QJsonArray updates(const QString& software = {}) const;

private:
    Database& database_;
};

} // namespace tavo::services
