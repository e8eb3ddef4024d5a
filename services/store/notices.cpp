/*
 * Stores each notification as JSON text beside a separate list of its readers. Reading one changes
 * only that list, and all() lays it over the stored JSON.
 */
#include "services/store/notices.h"

#include "services/record_text.h"
#include "services/store/database.h"

namespace tavo::services {

int Notices::add(const QJsonObject& notice) {
    database_.run("INSERT INTO notices (enterprise, readers, json) VALUES (?, ?, ?)",
                  {notice[u"企业账号"].toString(), notice[u"已读人员"].toString(), jsonText(notice)});
    // The id belongs to the connection's latest insert, so no other insert may come between these
    // two statements.
    return database_.value("SELECT last_insert_rowid()").toInt();
}

QJsonArray Notices::all(const QString& enterprise) const {
    QJsonArray notices;
    for (const auto& row :
         database_.rows("SELECT id, readers, json FROM notices WHERE enterprise = ? ORDER BY id", {enterprise})) {
        QJsonObject notice = parseObject(row[2].toString());
        notice[u"Id"] = row[0].toInt();
        notice[u"已读人员"] = row[1].toString();
        notices << notice;
    }
    return notices;
}

void Notices::markRead(int id, const QString& phone) {
    const QString entry = phone + ';';
    // The leading ';' makes whole entries match: with readers "1380;", the phone 380 is searched
    // as ";380;" in ";1380;", is not found and gets appended. A second call changes nothing.
    database_.run("UPDATE notices SET readers = readers || ? WHERE id = ? AND NOT instr(';' || readers, ';' || ?)",
                  {entry, id, entry});
}

} // namespace tavo::services
