// Matches late answers, from the native side or the socket, to the code that waits for them under a fixed key.
#pragma once

#include "platform/lifetime.h"

#include <QString>

#include <any>
#include <map>
#include <optional>

namespace tavo {

/// The keys and their payloads:
///   "选择媒体" QStringList, "取消媒体选择" none, "验证码回调" std::pair<bool, QString>,
///   "TavO分享" and "单方案分享" QString, "TavO获取权限验证" bool.
/// An entry outlives the page that made it, so a callback that touches a page is guarded by the page's lifetime.
struct s字符串回调调用字典 {
    using Callback = std::function<void(const std::any&)>;

    struct 转码任务 {
        std::function<void(const QString&)> 转码进度条; ///< Rewrites the text of the waiting overlay.
        Action 成功回调;
        Action 失败回调;
    };

    static inline std::map<QString, Callback> 回调方法;
    static inline std::optional<转码任务> 转码的任务; ///< The transcode that is running or ran last.

    /// Replaces what the key held.
    static void 添加方法(const QString& key, Callback callback) { 回调方法[key] = std::move(callback); }

    /// The same for a callback that takes a `Payload` and ignores any other: `添加方法<QString>("TavO分享", …)`.
    template <typename Payload>
    static void 添加方法(const QString& key, std::type_identity_t<std::function<void(Payload)>> callback) {
        添加方法(key, [callback = std::move(callback)](const std::any& payload) {
            if (const auto* value = std::any_cast<Payload>(&payload); value && callback)
                callback(*value);
        });
    }

    /// Calls the key's callback and keeps it. False when the key has no entry.
    static bool invoke(const QString& key, const std::any& payload = {});

    /// Removes the key's callback and calls it, so that it may register a successor.
    static void invokeOnce(const QString& key, const std::any& payload = {});
};

} // namespace tavo
