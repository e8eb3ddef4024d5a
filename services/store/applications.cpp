/*
 * Stores one application for each phone and answers who may see it or speak through it. An
 * application is pending until it is refused, withdrawn or removed, and withdrawing marks the row
 * with a time instead of deleting it, because addressee still needs it for a while.
 */
#include "services/store/applications.h"

#include "services/store/database.h"

#include <QDateTime>

namespace tavo::services {

namespace {

constexpr qint64 graceSeconds = 300;

// Relies on the column order phone, enterprise, nickname, refused, the same order in which save
// writes them.
Application applicationFrom(const Database::Row& row) {
    return {row[0].toString(), row[1].toString(), row[2].toString(), row[3].toBool()};
}

} // namespace

void Applications::save(const Application& application) {
    // The NULL clears an earlier withdrawal, so applying again starts afresh.
    database_.run("REPLACE INTO applications VALUES (?, ?, ?, ?, NULL)",
                  {application.phone, application.enterprise, application.nickname, application.refused});
}

std::optional<Application> Applications::of(const QString& phone) const {
    const auto rows = database_.rows("SELECT * FROM applications WHERE phone = ? AND withdrawn IS NULL", {phone});
    return rows.isEmpty() ? std::nullopt : std::optional(applicationFrom(rows.first()));
}

QList<Application> Applications::pending(const QString& enterprise) const {
    QList<Application> pending;
    for (const auto& row : database_.rows(
             "SELECT * FROM applications WHERE enterprise = ? AND NOT refused AND withdrawn IS NULL ORDER BY rowid",
             {enterprise}))
        pending << applicationFrom(row);
    return pending;
}

void Applications::remove(const QString& phone) {
    database_.run("DELETE FROM applications WHERE phone = ?", {phone});
}

void Applications::withdraw(const QString& phone) {
    database_.run("UPDATE applications SET withdrawn = ? WHERE phone = ?", {QDateTime::currentSecsSinceEpoch(), phone});
}

QString Applications::addressee(const QString& phone) const {
    const char* sql = "SELECT enterprise FROM applications WHERE phone = ? AND NOT refused"
                      " AND (withdrawn IS NULL OR withdrawn > ?)";
    // A row withdrawn at second 1000 still counts at 1299, where the bound is 999, and no longer
    // at 1300. A refused application or none gives an empty string.
    return database_.value(sql, {phone, QDateTime::currentSecsSinceEpoch() - graceSeconds}).toString();
}

} // namespace tavo::services
