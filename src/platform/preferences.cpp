/*
 * Opens the ini file's settings anew for each call, so no object is kept between calls. Both kinds
 * of change end in commit, which logs a failed save and does not throw.
 */
#include "platform/preferences.h"

#include "platform/data_folder.h"
#include "platform/log.h"

#include <QDir>
#include <QSettings>

namespace tavo::preferences {

namespace {

QSettings store() {
    return {QDir(dataFolder()).filePath("preferences.ini"), QSettings::IniFormat};
}

void commit(QSettings& settings) {
    // Only after sync does the status tell whether the write succeeded.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        logError("偏好设置保存失败：{0}", settings.fileName());
}

} // namespace

bool has(const QString& key) {
    return store().contains(key);
}

int get(const QString& key, int fallback) {
    return store().value(key, fallback).toInt();
}

void set(const QString& key, int value) {
    QSettings settings = store();
    settings.setValue(key, value);
    commit(settings);
}

void remove(const QString& key) {
    QSettings settings = store();
    settings.remove(key);
    commit(settings);
}

} // namespace tavo::preferences
