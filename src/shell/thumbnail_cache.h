// The small pictures that a list page keeps for its cells.
#pragma once

#include "platform/picture.h"

#include <QHash>

namespace tavo {

struct like;

/// A member of its page, and gone with it. A key is a text or a like.
class UI缩略图缓存 {
public:
    static QString 类型转换(const QString& key) { return key; }
    static QString 类型转换(const like& key);

    /// False, and nothing changes, when the key is taken or the picture is null.
    bool 添加缓存图(const auto& key, const Picture& picture) {
        if (picture.isNull() || 图片缩小后的缓存图.contains(类型转换(key)))
            return false;
        图片缩小后的缓存图.insert(类型转换(key), picture);
        return true;
    }

    /// Null when there is none.
    Picture 获取缓存图(const auto& key) const { return 图片缩小后的缓存图.value(类型转换(key)); }
    bool 尝试删除某个缓存图(const QString& key) { return 图片缩小后的缓存图.remove(key); }
    void 清空释放() { 图片缩小后的缓存图.clear(); }

private:
    QHash<QString, Picture> 图片缩小后的缓存图;
};

} // namespace tavo
