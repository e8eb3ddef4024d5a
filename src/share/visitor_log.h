// Who came to the storefront and what they liked, as the likes service has recorded it.
#pragma once

#include "data/storefront.h"

namespace tavo {

struct StorefrontVisit {
    std::shared_ptr<小程序c端用户> 用户信息;
    DateTime time;
    QStringList likes;
};

struct VisitorLog {
    /// Throws when a request fails or its reply cannot be read.
    static Task<VisitorLog> Get点赞记录();

    /// Newest first: of everyone, or of those whose nickname or phone holds the text. Unknown visitors are left out.
    std::vector<StorefrontVisit> visits(const QString& 搜索内容) const;

    List<点赞记录> 点赞总记录; ///< In the order in which they were written.
    List<小程序c端用户> 对我点过赞的所有用户信息;
};

/// What a like's text names. Strangers write such texts, so any of them may make no sense.
struct LikedItem {
    explicit LikedItem(const QString& 点赞);

    /// Null when the storefront does not have it, or has not loaded its plans.
    std::shared_ptr<方案信息类> plan() const;
    /// Of the picture that stands for the item; empty without its plan.
    QString pictureAddress() const;

    QString planCode;
    std::optional<查看素材类型> kind; ///< None when the text cannot be resolved.
    int pictureIndex = 0;
    QString 点赞缓存; ///< The item's local copy.
};

} // namespace tavo
