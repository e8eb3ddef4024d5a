/*
 * Finds a callback by its key and runs it with the payload, keeping the entry or taking it out
 * first.
 */
#include "platform/callback_registry.h"

namespace tavo {

bool s字符串回调调用字典::invoke(const QString& key, const std::any& payload) {
    const auto entry = 回调方法.find(key);
    if (entry == 回调方法.end())
        return false;
    if (const Callback callback = entry->second) // A copy: the callback may replace itself.
        callback(payload);
    // True even if the entry's callback is empty.
    return true;
}

void s字符串回调调用字典::invokeOnce(const QString& key, const std::any& payload) {
    if (const auto entry = 回调方法.extract(key); entry && entry.mapped())
        entry.mapped()(payload);
}

} // namespace tavo
