// Reads a record from a JSON file.
#pragma once

#include "data/game_manager.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "platform/log.h"

#include <QFileInfo>

namespace tavo {

// A path that is no regular file, a folder included, is logged and gives null. A failure while
// reading or parsing is logged and rethrown, so callers must handle both.
template <typename T>
std::shared_ptr<T> GameManager::GetJsonInf(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        logError("找不到路径=" + path);
        return nullptr;
    }
    try {
        return json::read<std::shared_ptr<T>>(readTextFile(path));
    } catch (const std::exception& error) {
        logError(messageOf(error));
        throw;
    }
}

} // namespace tavo
