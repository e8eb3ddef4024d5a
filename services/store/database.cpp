/*
 * Wraps one SQLite connection and caches its prepared statements by their SQL text. Each call goes
 * through execute, which prepares, binds and runs; run and rows then finish the statement, so that
 * it holds no open cursor between calls. The reference that execute returns points into the cache,
 * so it must be used up before the same SQL runs again.
 */
#include "services/store/database.h"

#include "platform/error.h"
#include "platform/format.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

namespace tavo::services {

// The random connection name lets several databases be open in one process, since Qt keeps
// connections in a global registry by name.
Database::Database(const QString& path, bool durable) : connection_(QUuid::createUuid().toString()) {
    try {
        auto database = QSqlDatabase::addDatabase("QSQLITE", connection_);
        database.setDatabaseName(path);
        if (!database.open())
            throw Error(format("cannot open {0}: {1}", path, database.lastError().text()));
        run(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
        run("PRAGMA journal_mode = WAL");
    } catch (...) {
        // The destructor does not run when a constructor throws, so the registered connection is
        // removed here.
        close();
        throw;
    }
}

Database::~Database() {
    close();
}

void Database::close() {
    // The queries must go first: Qt expects no query to be using a connection when it is removed.
    prepared_.clear();
    QSqlDatabase::removeDatabase(connection_);
}

QSqlQuery& Database::execute(const char* sql, const QVariantList& values) {
    auto found = prepared_.find(sql);
    if (found == prepared_.end()) {
        QSqlQuery query(QSqlDatabase::database(connection_));
        query.setForwardOnly(true);
        // Prepared before it enters the cache, so a statement that fails to prepare is not kept.
        if (!query.prepare(sql))
            throw Error(query.lastError().text());
        found = prepared_.emplace(sql, std::move(query)).first;
    }
    QSqlQuery& query = found->second;
    for (int place = 0; const QVariant& value : values) {
        // Qt would bind a null QString as NULL, which equals nothing in SQL. A NULL that is wanted
        // is written in the statement, as Applications::save does.
        const bool nullText = value.typeId() == QMetaType::QString && value.toString().isNull();
        query.bindValue(place++, nullText ? QVariant(QString("")) : value);
    }
    if (!query.exec())
        throw Error(query.lastError().text());
    return query;
}

int Database::run(const char* sql, const QVariantList& values) {
    QSqlQuery& query = execute(sql, values);
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

QList<Database::Row> Database::rows(const char* sql, const QVariantList& values) {
    QSqlQuery& query = execute(sql, values);
    const int columns = query.record().count();
    QList<Row> rows;
    while (query.next()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < columns; ++column)
            row << query.value(column);
    }
    // next gives false both at the end and on an error, so without this check a broken read would
    // pass for a short result.
    if (query.lastError().isValid())
        throw Error(query.lastError().text());
    query.finish();
    return rows;
}

QStringList Database::texts(const char* sql, const QVariantList& values) {
    QStringList texts;
    for (const Row& row : rows(sql, values))
        texts << row.first().toString();
    return texts;
}

QVariant Database::value(const char* sql, const QVariantList& values) {
    // QList::value gives a default for a missing index, so an empty result becomes an invalid
    // QVariant.
    return rows(sql, values).value(0).value(0);
}

void Database::transaction(const std::function<void()>& work) {
    // Savepoints of the same name nest, and SQLite acts on the innermost. Releasing an inner one
    // does not commit yet: a later failure in the outer work still undoes it.
    run("SAVEPOINT work");
    try {
        work();
        run("RELEASE work");
    } catch (...) {
        run("ROLLBACK TO work");
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it must be released as
        // well or the transaction would never end.
        run("RELEASE work");
        throw;
    }
}

} // namespace tavo::services
