// Secrets in an encrypted file, with the key in a file beside it that only the owner can read.
#pragma once

#include <QMap>
#include <QSet>
#include <QString>

namespace tavo {

/// Weaker than a keyring: it keeps secrets from other users and out of a stray copy, not from the user's own programs.
class SecretFile {
public:
    explicit SecretFile(const QString& folder);

    /// Null when there is no such entry, or the file is damaged or has lost its key.
    QString read(const QString& name) const;
    /// Also drops the entry's removal mark.
    void write(const QString& name, const QString& secret) const;
    /// Also drops the entry's removal mark.
    void remove(const QString& name) const;

    /// Marks an entry that this file does not hold as removed, for a copy elsewhere that could not be removed yet. An
    /// entry written here since the removal stays, unmarked: it stands in front of that copy.
    void markRemoved(const QString& name) const;
    bool isMarkedRemoved(const QString& name) const;
    /// Drops the mark once no copy is left elsewhere; an entry written since stays.
    void dropRemovalMark(const QString& name) const;

private:
    struct Entries {
        QMap<QString, QString> secrets;
        QSet<QString> removed;
    };

    Entries load() const;
    void store(const Entries& entries) const;

    QString path_;
    QString keyPath_;
};

} // namespace tavo
