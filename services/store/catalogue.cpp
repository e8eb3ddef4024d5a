/*
 * Publishes official plans and app updates from two tables. A plan is kept as its whole JSON text,
 * with the id and the withdrawn flag copied into columns so that SQL can sort and count by them.
 */
#include "services/store/catalogue.h"

#include "services/record_text.h"
#include "services/store/database.h"

namespace tavo::services {

void Catalogue::savePlan(const QString& json, const QString& psdLink) {
    const QJsonObject plan = parseObject(json);
    // The whole row is replaced, so saving a plan again without a psdLink erases the stored link.
    database_.run("REPLACE INTO official_plans VALUES (?, ?, ?, ?)",
                  {plan[u"id"].toInt(), plan[u"官隐"].toInt() != 0, psdLink, json});
}

QStringList Catalogue::plans() const {
    return database_.texts("SELECT json FROM official_plans ORDER BY id");
}

int Catalogue::shownPlanCount() const {
    return database_.value("SELECT count(*) FROM official_plans WHERE NOT withdrawn").toInt();
}

QString Catalogue::psdLink(int planId) const {
    return database_.value("SELECT psd_link FROM official_plans WHERE id = ?", {planId}).toString();
}

void Catalogue::announceUpdate(const QString& software, double version, const QString& key) {
    database_.run("REPLACE INTO updates VALUES (?, ?, ?)", {software, version, key});
}

QJsonArray Catalogue::updates(const QString& software) const {
    QJsonArray updates;
    // An empty argument matches all rows. The default is a null string, which works because
    // Database binds it as empty text; a NULL would match none.
    for (const auto& row : database_.rows("SELECT * FROM updates WHERE ? IN ('', software)", {software}))
        updates << QJsonObject{
            {"软件类型", row[0].toString()}, {"版本号", row[1].toDouble()}, {"下载地址", row[2].toString()}};
    return updates;
}

} // namespace tavo::services
