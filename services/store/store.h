// Everything that the local services keep in SQLite.
#pragma once

#include "services/store/accounts.h"
#include "services/store/applications.h"
#include "services/store/catalogue.h"
#include "services/store/database.h"
#include "services/store/enterprises.h"
#include "services/store/notices.h"
#include "services/store/records.h"
#include "services/store/visitors.h"

namespace tavo::services {

struct Store {
    /// Creates the file and its tables when they are missing. `quick` is that of Options.
    Store(const QString& path, bool quick);

    /// The services' own ports and keys. Empty until set.
    QString setting(const QString& name);
    void setSetting(const QString& name, const QString& value);

    /// Shares, storefronts and avatars hold whole addresses of objects. This rewrites them when the bucket has moved.
    void setBucketAddress(const QString& address);

    Database database;
    Accounts accounts;
    Enterprises enterprises{database};
    Applications applications{database};
    Records records{database};
    Notices notices{database};
    Catalogue catalogue{database};
    Visitors visitors{database};
};

} // namespace tavo::services
