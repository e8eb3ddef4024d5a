/*
 * Keeps named secrets and removal marks together in one file, sealed with libsodium's secretbox
 * under a key from a second file. Each read loads and decrypts everything; each change alters the
 * loaded entries and stores them whole. Through these methods a name has either a secret or a
 * mark, not both.
 */
#include "platform/secret_file.h"

#include "platform/error.h"

#include <QDataStream>
#include <QDir>
#include <QSaveFile>

#include <sodium.h>

namespace tavo {

namespace {

constexpr qsizetype keySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype tagSize = crypto_secretbox_MACBYTES;

uchar* bytesOf(QByteArray& bytes) {
    return reinterpret_cast<uchar*>(bytes.data());
}

QByteArray randomBytes(qsizetype count) {
    QByteArray bytes(count, 0);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeOwnerOnly(const QString& path, const QByteArray& bytes) {
    // QSaveFile replaces the old file only on commit, so a failed write leaves it intact.
    // Permissions are narrowed before the first byte is written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.commit())
        throw Error("凭据保存失败：" + file.errorString());
}

} // namespace

SecretFile::SecretFile(const QString& folder)
    : path_(QDir(folder).filePath("secrets.bin")), keyPath_(QDir(folder).filePath("secrets.key")) {
    // A repeated call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw Error("加密库初始化失败");
}

QString SecretFile::read(const QString& name) const {
    return load().secrets.value(name);
}

void SecretFile::write(const QString& name, const QString& secret) const {
    Entries entries = load();
    entries.secrets[name] = secret;
    entries.removed.remove(name);
    store(entries);
}

void SecretFile::remove(const QString& name) const {
    Entries entries = load();
    // Taken before the condition below, so that both removals run whatever the first one finds.
    // Nothing is stored when neither changed anything.
    const bool held = entries.secrets.remove(name) > 0;
    if (entries.removed.remove(name) || held)
        store(entries);
}

void SecretFile::markRemoved(const QString& name) const {
    Entries entries = load();
    if (entries.secrets.contains(name) || entries.removed.contains(name))
        return;
    entries.removed.insert(name);
    store(entries);
}

bool SecretFile::isMarkedRemoved(const QString& name) const {
    return load().removed.contains(name);
}

void SecretFile::dropRemovalMark(const QString& name) const {
    if (Entries entries = load(); entries.removed.remove(name))
        store(entries);
}

SecretFile::Entries SecretFile::load() const {
    QByteArray key = contentOf(keyPath_);
    QByteArray sealed = contentOf(path_);
    if (key.size() != keySize || sealed.size() < nonceSize + tagSize)
        return {};

    // The file is nonce, then tag and ciphertext. With 24 and 16 bytes for the first two, a file
    // of 100 bytes holds 60 of content.
    QByteArray plain(sealed.size() - nonceSize - tagSize, 0);
    const uchar* nonce = bytesOf(sealed);
    // A result other than zero means that the tag does not match: the key is wrong or the bytes
    // were altered.
    if (crypto_secretbox_open_easy(bytesOf(plain), nonce + nonceSize, sealed.size() - nonceSize, nonce, bytesOf(key)))
        return {};

    // Files written before removal marks existed end after the secrets.
    Entries entries;
    QDataStream stream(plain);
    stream >> entries.secrets;
    if (!stream.atEnd())
        stream >> entries.removed;
    return entries;
}

void SecretFile::store(const Entries& entries) const {
    QByteArray key = contentOf(keyPath_);
    // A new key is saved before anything is sealed with it, so an interruption cannot leave data
    // whose key was never written.
    if (key.size() != keySize) {
        key = randomBytes(keySize);
        writeOwnerOnly(keyPath_, key);
    }

    QByteArray plain;
    QDataStream stream(&plain, QIODevice::WriteOnly);
    stream << entries.secrets << entries.removed;
    // The nonce must not repeat under one key, so each store draws a new one. It needs no secrecy
    // and goes in front of the sealed bytes.
    QByteArray nonce = randomBytes(nonceSize);
    QByteArray sealed(plain.size() + tagSize, 0);
    crypto_secretbox_easy(bytesOf(sealed), bytesOf(plain), plain.size(), bytesOf(nonce), bytesOf(key));
    writeOwnerOnly(path_, nonce + sealed);
}

} // namespace tavo
