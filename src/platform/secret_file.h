// Secrets in an encrypted file, with the key in a file beside it that only the owner can read.
#pragma once

#include <QMap>
#include <QString>

namespace tavo {

/// Weaker than a keyring: it keeps secrets from other users and out of a stray copy, not from the user's own programs.
class SecretFile {
public:
    explicit SecretFile(const QString& folder);

    /// Null when there is no such entry, or the file is damaged or has lost its key.
    QString read(const QString& name) const;
    void write(const QString& name, const QString& secret) const;
    void remove(const QString& name) const;

private:
    using Entries = QMap<QString, QString>;

    Entries load() const;
    void store(const Entries& entries) const;

    QString path_;
    QString keyPath_;
};

} // namespace tavo
