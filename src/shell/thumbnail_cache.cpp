#include "shell/thumbnail_cache.h"

#include "data/plan.h"
#include "data/visit.h"
#include "platform/format.h"

namespace tavo {

QString UI缩略图缓存::类型转换(const like& key) {
    return format("{0}{1}{2}_{3}{4}", key.Diyid, key.方案索引, key.方案名, nameOf(key.内容类型), key.内容索引);
}

} // namespace tavo
