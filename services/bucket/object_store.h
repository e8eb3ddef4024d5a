// The bucket's objects, kept as files under their keys.
#pragma once

#include <QHash>
#include <QStringList>

#include <memory>
#include <mutex>

class QFile;

namespace tavo::services {

/// An open object. It keeps its content even if its key is written or deleted meanwhile.
struct StoredObject {
    std::shared_ptr<QFile> file;
    QString crc64;

    explicit operator bool() const { return file != nullptr; }
};

/// Callable from any thread. An object appears by rename and is never changed in place, so copies of the folder may
/// share its files as hard links. An invalid key, like any failure, throws `Error`.
class ObjectStore {
public:
    explicit ObjectStore(const QString& folder);

    /// Whether the key is a relative path without empty, "." or ".." segments that the file system can hold.
    static bool isValidKey(const QString& key);

    /// Where uploads gather until `adopt` takes them.
    const QString& incomingFolder() const { return incoming_; }

    bool contains(const QString& key) const;
    StoredObject open(const QString& key) const;
    QByteArray read(const QString& key) const;

    /// The keys that start with `prefix`, at any depth, sorted.
    QStringList list(const QString& prefix) const;

    void put(const QString& key, const QByteArray& bytes);
    /// Moves a file of the incoming folder to the key.
    void adopt(const QString& key, const QString& incomingFile);
    /// False if there is no such source.
    bool copy(const QString& sourceKey, const QString& key);
    /// A missing object is nothing to do.
    void remove(const QString& key);

private:
    QString pathOf(const QString& key) const;
    QString newIncomingPath() const;
    QString checksumOf(QFile& file) const;

    QString objects_;
    QString incoming_;
    /// Keeps the pruning of empty folders away from an object that is being moved into one.
    std::mutex layout_;
    mutable std::mutex checksumsInUse_;
    mutable QHash<QString, QString> checksums_;
};

} // namespace tavo::services
