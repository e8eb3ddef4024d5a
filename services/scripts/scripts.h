// Finds the server script that a path names, and runs it.
#pragma once

#include "services/scripts/script.h"

#include <QHash>

namespace tavo::services {

/// The fields of the query and then of the form, in the order sent. Nothing when either is malformed.
std::optional<QList<std::pair<QString, QString>>> requestFields(const HttpRequest& request);

class Scripts {
public:
    Scripts(Store& store, const ObjectStore& objects);

    HttpResponse respond(const HttpRequest& request);

    /// Letter case and doubled slashes do not matter in the path. What a script writes is stored before this returns.
    HttpResponse run(const QString& path, const QList<std::pair<QString, QString>>& fields);

private:
    Store& store_;
    const ObjectStore& objects_;
    QHash<QString, Script> byPath_;
};

} // namespace tavo::services
