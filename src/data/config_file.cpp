/*
 * Loads and saves the configuration so that a damaged file or an interrupted save still leaves
 * something to read. Loading tries the file, then the backups from newest to oldest, then falls
 * back to defaults. Saving turns the configuration into text first and leaves the file work to a
 * worker. The flag 正在保存cfg makes a save wait until another save or a load is over.
 */
#include "data/config_file.h"

#include "data/game_manager.h"
#include "data/json_file.h"
#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/frame_clock.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/worker.h"

#include <QDateTime>
#include <QFileInfo>
#include <QScopedValueRollback>

namespace tavo {

namespace {

constexpr int backupCount = 3;

QString configPath() {
    return dataFolder() + "/Tavo.cfg";
}

QString backupPath(int slot) {
    return format("{0}.Last_{1}", configPath(), slot);
}

/// Null when the file is unusable, as one that holds no value at all is.
std::shared_ptr<Config> tryRead(const QString& path) {
    try {
        return GameManager::GetJsonInf<Config>(path);
    } catch (const std::exception&) {
        return nullptr; // Already logged.
    }
}

/// A rotation writes all slots within one tick of the file clock; the higher slot then is the newer.
QStringList backupsNewestFirst() {
    QStringList paths;
    for (int slot = backupCount; slot >= 1; --slot) {
        if (QFile::exists(backupPath(slot)))
            paths.append(backupPath(slot));
    }
    // The slots were collected from 3 down to 1, and the stable sort keeps that order where the
    // times are equal.
    std::ranges::stable_sort(paths, std::greater(), [](const QString& path) { return QFileInfo(path).lastModified(); });
    return paths;
}

std::shared_ptr<Config> readNewestBackup() {
    logError("进入备份cfg读取");
    for (const QString& path : backupsNewestFirst()) {
        if (auto config = tryRead(path)) {
            logError(path + "  读取成功!");
            return config;
        }
    }
    return nullptr;
}

void updateBackups() {
    const bool rotate = QFile::exists(backupPath(backupCount));
    // Empty slots are filled with the present file, so the very first backup leaves three equal
    // copies.
    for (int slot = 1; slot < backupCount; ++slot) {
        if (!QFile::exists(backupPath(slot)))
            copyFile(configPath(), backupPath(slot));
    }
    // Going upwards copies each slot down before it is overwritten. With A, B, C in the slots and
    // D as the present file, the result is B, C, D.
    for (int slot = 1; rotate && slot < backupCount; ++slot)
        copyFile(backupPath(slot + 1), backupPath(slot));
    copyFile(configPath(), backupPath(backupCount));
}

} // namespace

Task<bool> saveConfig(bool stampVisit) {
    while (Config::正在保存cfg)
        co_await frames();
    // Nothing suspends between the last test of the flag and this line, so of several waiting
    // saves only one proceeds. The rollback frees the flag on failure too.
    const QScopedValueRollback busy(Config::正在保存cfg, true);

    Config& config = GameManager::Sl实例->Cfg;
    if (stampVisit)
        config.最后访问软件时间 = DateTime::now();
    try {
        // The text is made while the lambda is built, before the worker starts. The worker thus
        // never touches the live configuration, and later edits wait for the next save.
        co_await onWorker([text = json::writeUtf8(config)] { writeConfigFile(text); });
    } catch (const std::exception& error) {
        logError("保存Config 失败！:" + messageOf(error));
        co_return false;
    }
    logError("保存Config 成功！");
    co_return true;
}

Config readConfigFile() {
    Config config;
    if (QFile::exists(configPath())) {
        if (const auto stored = tryRead(configPath())) {
            config = *stored;
        } else {
            logError("cfg错误:" + configPath());
            if (const auto backup = readNewestBackup())
                return *backup; // With the presets that it holds.
        }
    }
    // Also runs after a successful read, so groups in the table replace the stored presets.
    config.初始化CT();
    return config;
}

void writeConfigFile(const QByteArray& json) {
    const QString pending = dataFolder() + "/Tavo.cfg缓存";
    // The new text goes to a separate file first: if this throws, the configuration and its
    // backups are untouched.
    writeFile(pending, json + '\n');
    if (QFile::exists(configPath()))
        updateBackups();
    replaceFile(pending, configPath());
}

void GameManager::加载Cfg() {
    const QScopedValueRollback busy(Config::正在保存cfg, true);
    Cfg = readConfigFile();
}

void Config::Save保存cfg(Action 完成任务, bool 修改最后访问) {
    appLifetime().start([完成任务, 修改最后访问]() -> Task<> {
        // The second operand tests whether a callback was given at all, since the default one is
        // empty.
        if (co_await saveConfig(修改最后访问) && 完成任务)
            完成任务();
    });
}

} // namespace tavo
