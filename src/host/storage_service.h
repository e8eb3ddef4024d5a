// The native side's own storage client: uploads, copies and deletes, which keep their order for each key.
#pragma once

#include "host/key_order.h"
#include "host/method_table.h"
#include "platform/storage_client.h"

namespace tavo {

class StorageService {
public:
    explicit StorageService(NativeMethods& methods);

    /// Queues work that reads or writes these keys behind whatever else does.
    Promise<> enqueue(const QStringList& keys, Task<> work) { return order_.enqueue(keys, std::move(work)); }

    /// Throws unless the stored object has the file's checksum. For work that has been given to `enqueue`.
    Task<> upload(QString path, QString key) const;

private:
    const StorageClient& client() const;
    Task<> copy(QString source, QString target) const;
    Task<> remove(QStringList keys) const;

    std::optional<StorageClient> client_;
    QString bucket_;
    KeyOrder order_;
};

} // namespace tavo
