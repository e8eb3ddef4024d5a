// The background upload service: a task's files, then its completion request, then the result message.
#pragma once

#include "host/simulation.h"
#include "host/storage_service.h"

namespace tavo {

/// A task is listed as "<name>_<id>". What has not succeeded is kept in the data folder, and is the failed list of
/// the next run.
class UploadService {
public:
    UploadService(NativeMethods& methods, StorageService& storage, Simulation& simulation);

private:
    struct Upload {
        QString entry;
        QStringList paths;
        QStringList keys;
        QString completion; ///< JSON; empty for none.
    };

    Task<> run(Upload upload);
    Task<> transfer(Upload upload);
    bool dropFailed(const QString& entry);
    void save() const;

    StorageService& storage_;
    Simulation& simulation_;
    QStringList running_;
    QStringList failed_;
    Lifetime lifetime_;
};

} // namespace tavo
