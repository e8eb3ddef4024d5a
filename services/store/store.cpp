/*
 * Opens the database, creates its tables on the first start and keeps named settings in it.
 * SQLite's user_version tells a new file from a finished one. The bucket address is a setting too,
 * but changing it also rewrites the addresses in stored texts, which is why setBucketAddress() has
 * to be used for it instead of setSetting().
 */
#include "services/store/store.h"

namespace tavo::services {

namespace {

// Times are seconds since the epoch. A table's rowid is its order of creation.
constexpr const char* schema[] = {
    "CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE accounts (phone TEXT PRIMARY KEY, password_hash TEXT)",
    "CREATE TABLE devices (phone TEXT, code TEXT, name TEXT, model TEXT, type INT, push_id TEXT, UNIQUE (phone, code))",
    "CREATE TABLE enterprises (account TEXT PRIMARY KEY, name TEXT, signature TEXT, phone TEXT, address TEXT,"
    " material_manager TEXT, usable INT DEFAULT 1)",
    "CREATE TABLE members (phone TEXT PRIMARY KEY, enterprise TEXT, nickname TEXT, role INT, joined INT, last_login "
    "INT)",
    "CREATE TABLE departed (enterprise TEXT, phone TEXT, nickname TEXT, UNIQUE (enterprise, phone))",
    "CREATE TABLE applications (phone TEXT PRIMARY KEY, enterprise TEXT, nickname TEXT, refused INT, withdrawn INT)",
    // A deleted record keeps its row, without JSON.
    "CREATE TABLE records (enterprise TEXT, kind INT, code TEXT, owner TEXT, uploaded INT DEFAULT 0, json TEXT,"
    " UNIQUE (enterprise, kind, code))",
    "CREATE INDEX records_in_order ON records (enterprise, kind)",
    "CREATE TABLE documents (enterprise TEXT, kind INT, text TEXT, UNIQUE (enterprise, kind))",
    "CREATE TABLE notices (id INTEGER PRIMARY KEY AUTOINCREMENT, enterprise TEXT, readers TEXT, json TEXT)",
    "CREATE TABLE official_plans (id INTEGER PRIMARY KEY, withdrawn INT, psd_link TEXT, json TEXT)",
    "CREATE TABLE updates (software TEXT PRIMARY KEY, version REAL, key TEXT)",
    "CREATE TABLE visitors (id INTEGER PRIMARY KEY, openid TEXT UNIQUE, gender TEXT, phone TEXT, avatar TEXT,"
    " nickname TEXT)",
    "CREATE TABLE likes (id INTEGER PRIMARY KEY, enterprise TEXT, openid TEXT, time INT, liked TEXT)",
    "PRAGMA user_version = 1",
};

} // namespace

// Members are built in the order of their declaration, so `database` must stay declared before
// those that take a reference to it.
Store::Store(const QString& path, bool quick) : database(path, !quick), accounts(database, quick) {
    // A new file reports 0. The schema's last statement sets 1, so on later starts the constructor
    // ends here.
    if (database.value("PRAGMA user_version").toInt() > 0)
        return;
    // The version is written in the same transaction as the tables. An interrupted first start
    // leaves neither, and the next one begins afresh instead of meeting half a schema.
    database.transaction([&] {
        for (const char* statement : schema)
            database.run(statement);
    });
}

QString Store::setting(const QString& name) {
    return database.value("SELECT value FROM settings WHERE name = ?", {name}).toString();
}

void Store::setSetting(const QString& name, const QString& value) {
    database.run("REPLACE INTO settings VALUES (?, ?)", {name, value});
}

void Store::setBucketAddress(const QString& address) {
    // Read before it is overwritten, because it is the text to search for below.
    const QString earlier = setting("bucket_address");
    if (earlier == address)
        return;
    // The setting and the rewritten texts must change together. If only the setting were stored,
    // the earlier address would be forgotten and the texts that still hold it could no longer be
    // found.
    database.transaction([&] {
        setSetting("bucket_address", address);
        // On the first call there is nothing to replace. This leaves only the lambda, so the new
        // setting is still stored.
        if (earlier.isEmpty())
            return;
        // Each statement takes the earlier address, the new one and the earlier one again. With
        // "old" and "new", "old/a.jpg" becomes "new/a.jpg". Rows without the earlier address are
        // left alone, as are deleted records, whose JSON is NULL. A column that is not listed here
        // keeps its addresses.
        for (const char* statement : {"UPDATE records SET json = replace(json, ?, ?) WHERE instr(json, ?)",
                                      "UPDATE documents SET text = replace(text, ?, ?) WHERE instr(text, ?)",
                                      "UPDATE visitors SET avatar = replace(avatar, ?, ?) WHERE instr(avatar, ?)",
                                      "UPDATE likes SET liked = replace(liked, ?, ?) WHERE instr(liked, ?)",
                                      // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one statement, two lines.
                                      "UPDATE official_plans SET psd_link = replace(psd_link, ?, ?)"
                                      " WHERE instr(psd_link, ?)"})
            database.run(statement, {earlier, address, earlier});
    });
}

} // namespace tavo::services
