/*
 * Keeps the chosen folder and its device id together in one variable, which the getters refuse to
 * read until it is set.
 */
#include "platform/data_folder.h"

#include "platform/error.h"
#include "platform/files.h"

#include <QDir>
#include <QUuid>

namespace tavo {

namespace {

struct Device {
    QString folder;
    QString id;
};

Device current;

const Device& device() {
    if (current.folder.isEmpty())
        throw Error("数据目录尚未设置");
    return current;
}

QString storedOrNewId(const QString& file) {
    QString id = QFile::exists(file) ? readTextFile(file).trimmed() : QString();
    // A blank file counts as a missing one.
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::Id128);
        writeFile(file, id.toUtf8() + '\n');
    }
    return id;
}

} // namespace

void setDataFolder(const QString& path) {
    makeFolder(path);
    const QString folder = QDir(path).absolutePath();
    // Assigned last: if reading or writing the id throws, the former folder and id stay.
    current = {folder, storedOrNewId(folder + "/device-id")};
}

QString dataFolder() {
    return device().folder;
}

QString deviceId() {
    return device().id;
}

} // namespace tavo
