// The plan covers that the home page and the search page share.
#pragma once

#include "data/plan.h"
#include "platform/picture.h"
#include "platform/shared_tasks.h"

#include <QHash>

namespace tavo {

/// Keyed by the cover's address. Eviction drops only the cache's reference, so whoever shows a cover keeps it.
class CoverCache {
public:
    static constexpr int 最大缓存图个数 = 50;

    /// `inView` gives the keys that eviction spares.
    explicit CoverCache(std::function<QStringList()> inView) : inView_(std::move(inView)) {}

    /// The cover from the cache, or else from the one download that all who ask for it share. Null when that fails.
    Task<Picture> load(MediaPath cover);

    /// False, and nothing changes, when the key is there. A full cache is emptied first.
    bool 添加缓存图(const QString& key, const Picture& value);
    /// Evicts all but the covers in view.
    void 清空缓存图();
    /// For a cover that has been replaced under its address.
    void forget(const QString& key) { covers_.remove(key); }

    qsizetype size() const { return covers_.size(); }

private:
    Task<Picture> download(MediaPath cover);

    std::function<QStringList()> inView_;
    QHash<QString, Picture> covers_;
    SharedTasks<Picture> downloads_;
};

} // namespace tavo
