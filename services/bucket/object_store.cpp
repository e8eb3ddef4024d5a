/*
 * Keeps each object as a file whose path below the objects folder is its key. New content is first
 * completed under a random name in the incoming folder, and `adopt` then moves it to its key, so
 * readers meet either the old file or the new one. `layout_` is held while files are moved in or
 * deleted, and a separate mutex guards the remembered checksums.
 */
#include "services/bucket/object_store.h"

#include "platform/crc64.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/safe_path.h"

#include <QDateTime>
#include <QDirIterator>
#include <QUuid>

#include <algorithm>
#include <filesystem>

namespace tavo::services {
namespace {

constexpr qsizetype maxKeyBytes = 1023;
constexpr qsizetype maxSegmentBytes = 255;
constexpr qint64 chunkBytes = 1 << 20;

QString readChecksum(QFile& file) {
    Crc64 crc;
    while (!file.atEnd()) {
        const QByteArray bytes = file.read(chunkBytes);
        // An empty read before the end is an error, and without this check the loop would never
        // finish.
        if (bytes.isEmpty())
            throw Error("Cannot read " + file.fileName());
        crc.add(bytes);
    }
    // The caller goes on to serve the same open file, so it is rewound.
    file.seek(0);
    return crc.text();
}

} // namespace

ObjectStore::ObjectStore(const QString& folder)
    : objects_(QDir(folder).absoluteFilePath("objects")), incoming_(QDir(folder).absoluteFilePath("incoming")) {
    // Whatever an earlier run left unfinished is discarded, so the folder must not be in use by
    // another store.
    removeFolder(incoming_);
    makeFolder(incoming_);
    makeFolder(objects_);
}

bool ObjectStore::isValidKey(const QString& key) {
    // The limits count UTF-8 bytes, not characters: a segment of 86 Chinese characters of 3 bytes
    // each takes 258 and is refused.
    return key.toUtf8().size() <= maxKeyBytes && std::ranges::all_of(key.split('/'), [](const QString& segment) {
               return isPathSegment(segment) && segment.toUtf8().size() <= maxSegmentBytes;
           });
}

QString ObjectStore::pathOf(const QString& key) const {
    if (!isValidKey(key))
        throw UnsafePath(key);
    return safeJoin(objects_, key);
}

QString ObjectStore::newIncomingPath() const {
    return safeChild(incoming_, QUuid::createUuid().toString(QUuid::Id128));
}

bool ObjectStore::contains(const QString& key) const {
    return QFileInfo(pathOf(key)).isFile();
}

StoredObject ObjectStore::open(const QString& key) const {
    const auto file = std::make_shared<QFile>(pathOf(key));
    if (!file->open(QIODevice::ReadOnly))
        return {};
    // The checksum is read through the handle just opened, so it matches the content even if the
    // key is replaced meanwhile.
    return {file, checksumOf(*file)};
}

QByteArray ObjectStore::read(const QString& key) const {
    return readFile(pathOf(key));
}

/// A player asks for many ranges of one video, so the checksums of large objects are remembered.
QString ObjectStore::checksumOf(QFile& file) const {
    if (file.size() < 16 * chunkBytes)
        return readChecksum(file);
    const qint64 written = file.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch();
    // A replaced file normally differs in size or time, so it misses the old entry and is read
    // anew.
    const QString version = format("{0}:{1}:{2}", file.size(), written, file.fileName());
    if (const std::scoped_lock lock(checksumsInUse_); checksums_.contains(version))
        return checksums_.value(version);
    // Reading happens outside the lock, so that one large file does not hold up the others. Two
    // threads may both compute the same value.
    const QString crc64 = readChecksum(file);
    const std::scoped_lock lock(checksumsInUse_);
    checksums_.insert(version, crc64);
    return crc64;
}

QStringList ObjectStore::list(const QString& prefix) const {
    // Only the folder part of the prefix narrows the search: "a/b/c" walks "a/b" and then keeps
    // the keys that start with "a/b/c".
    const qsizetype slash = prefix.lastIndexOf('/');
    if (slash >= 0 && !isValidKey(prefix.first(slash)))
        return {};
    QDirIterator files(slash < 0 ? objects_ : pathOf(prefix.first(slash)), QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories);
    QStringList keys;
    while (files.hasNext()) {
        if (const QString key = files.next().sliced(objects_.size() + 1); key.startsWith(prefix))
            keys.append(key);
    }
    keys.sort();
    return keys;
}

void ObjectStore::put(const QString& key, const QByteArray& bytes) {
    const QString incoming = newIncomingPath();
    QFile file(incoming);
    // Flushing brings out write errors before the file is moved, and makes the content complete
    // while the file is still open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw Error(format("Cannot store {0}: {1}", key, file.errorString()));
    adopt(key, incoming);
}

void ObjectStore::adopt(const QString& key, const QString& incomingFile) {
    const std::scoped_lock lock(layout_);
    replaceFile(incomingFile, pathOf(key));
}

bool ObjectStore::copy(const QString& sourceKey, const QString& key) {
    if (!contains(sourceKey))
        return false;
    const QString incoming = newIncomingPath();
    std::error_code cannotLink;
    // A link shares the content without copying it, which works because objects are not changed in
    // place. Where linking fails, the bytes are copied.
    std::filesystem::create_hard_link(pathOf(sourceKey).toStdString(), incoming.toStdString(), cannotLink);
    if (cannotLink)
        copyFile(pathOf(sourceKey), incoming);
    adopt(key, incoming);
    // Renaming one link of a file onto another leaves both in place.
    QFile::remove(incoming);
    return true;
}

void ObjectStore::remove(const QString& key) {
    const std::scoped_lock lock(layout_);
    if (!contains(key))
        return;
    if (!QFile::remove(pathOf(key)))
        throw Error("Cannot delete " + key);
    // After "a/b/c.jpg" this tries "a/b" and then "a". `rmdir` fails on a folder that still holds
    // something, which ends the loop, and the objects folder itself is never tried.
    QString folder = key.section('/', 0, -2);
    while (!folder.isEmpty() && QDir().rmdir(pathOf(folder)))
        folder = folder.section('/', 0, -2);
}

} // namespace tavo::services
