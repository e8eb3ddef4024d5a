// One SQLite file, spoken to in parameterised statements only.
#pragma once

#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <map>

namespace tavo::services {

/// Belongs to the thread that made it. Every failure throws Error.
class Database {
public:
    using Row = QVariantList;

    /// A committed write always survives the end of the process; `durable` makes it survive a power cut too.
    Database(const QString& path, bool durable);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Gives the number of rows changed. A null text is bound as an empty one.
    int run(const char* sql, const QVariantList& values = {});

    QList<Row> rows(const char* sql, const QVariantList& values = {});

    /// The first column of every row.
    QStringList texts(const char* sql, const QVariantList& values = {});

    /// The first column of the first row; invalid without a row.
    QVariant value(const char* sql, const QVariantList& values = {});

    /// All of `work` is stored, or nothing when it throws. May be nested.
    void transaction(const std::function<void()>& work);

private:
    QSqlQuery& execute(const char* sql, const QVariantList& values);
    void close();

    QString connection_;
    std::map<std::string, QSqlQuery, std::less<>> prepared_;
};

} // namespace tavo::services
