/*
 * Maps every record to one row per enterprise, kind and code. Removal empties the row's JSON but
 * keeps the row, and that mark is what makes later writes under the code fail quietly. The listing
 * queries therefore all skip rows without JSON. Plans are the exception, since createPlan() clears
 * the mark, while documents are simply replaced and have no such marks.
 */
#include "services/store/records.h"

#include "services/store/database.h"

namespace tavo::services {

void Records::create(RecordKind kind, const QString& enterprise, const Record& record) {
    // A removed code still occupies its unique key, so the insert is ignored for it just as for a
    // live one.
    database_.run("INSERT OR IGNORE INTO records (enterprise, kind, code, owner, json) VALUES (?, ?, ?, ?, ?)",
                  {enterprise, int(kind), record.code, record.owner, record.json});
}

void Records::save(RecordKind kind, const QString& enterprise, const Record& record) {
    // The last WHERE looks at the row already present. After save A, remove A, save A, its JSON is
    // NULL, so the second save changes nothing and reports nothing. An update keeps the rowid, and
    // with it the record's place in the lists.
    database_.run("INSERT INTO records (enterprise, kind, code, owner, json) VALUES (?, ?, ?, ?, ?)"
                  " ON CONFLICT DO UPDATE SET owner = excluded.owner, json = excluded.json WHERE json IS NOT NULL",
                  {enterprise, int(kind), record.code, record.owner, record.json});
}

void Records::remove(RecordKind kind, const QString& enterprise, const QString& code) {
    // A mark under an empty code could block later records that have no code either.
    if (code.isEmpty())
        return;
    // Inserts the mark even for an unknown code. If the removal of A overtakes its creation, the
    // late create() finds the key taken and A stays deleted.
    database_.run("INSERT INTO records (enterprise, kind, code) VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET json = NULL",
                  {enterprise, int(kind), code});
}

QStringList Records::all(RecordKind kind, const QString& enterprise) const {
    return database_.texts(
        "SELECT json FROM records WHERE enterprise = ? AND kind = ? AND json IS NOT NULL ORDER BY rowid",
        {enterprise, int(kind)});
}

QStringList Records::ownedBy(RecordKind kind, const QString& enterprise, const QString& owner) const {
    return database_.texts(
        "SELECT json FROM records WHERE enterprise = ? AND kind = ? AND owner = ? AND json IS NOT NULL ORDER BY rowid",
        {enterprise, int(kind), owner});
}

void Records::createPlan(const QString& enterprise, const QString& code, const QString& json) {
    // REPLACE drops the old row and inserts a new one, so `uploaded` falls back to its default 0,
    // a deletion mark disappears and the plan moves to the end of the order.
    database_.run("REPLACE INTO records (enterprise, kind, code, json) VALUES (?, ?, ?, ?)",
                  {enterprise, int(RecordKind::Plan), code, json});
}

void Records::markPlanUploaded(const QString& enterprise, const QString& code) {
    database_.run("UPDATE records SET uploaded = 1 WHERE enterprise = ? AND kind = ? AND code = ?",
                  {enterprise, int(RecordKind::Plan), code});
}

QList<StoredPlan> Records::plans(const QString& enterprise) const {
    const char* sql = "SELECT code, json, uploaded FROM records WHERE enterprise = ? AND kind = ? AND json IS NOT NULL"
                      " ORDER BY rowid";
    QList<StoredPlan> plans;
    for (const auto& row : database_.rows(sql, {enterprise, int(RecordKind::Plan)}))
        plans << StoredPlan{row[0].toString(), row[1].toString(), row[2].toBool()};
    return plans;
}

QString Records::document(Document document, const QString& enterprise) const {
    return database_.value("SELECT text FROM documents WHERE enterprise = ? AND kind = ?", {enterprise, int(document)})
        .toString();
}

void Records::setDocument(Document document, const QString& enterprise, const QString& text) {
    // No columns are named, so the values must follow the order in the schema: enterprise, kind,
    // text.
    database_.run("REPLACE INTO documents VALUES (?, ?, ?)", {enterprise, int(document), text});
}

} // namespace tavo::services
