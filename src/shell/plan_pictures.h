// The pool of full-size plan pictures that the preview and the viewers share, and the one download of each.
#pragma once

#include "data/plan.h"
#include "platform/picture.h"

namespace tavo {

/// The pool has no bound: a page removes what it put there when it closes. Removing drops only the pool's reference.
struct 方案的缓存池 {
    /// False, and nothing changes, when the pool has that picture already or `图片` is null.
    static bool 方案图入池(const Picture& 图片, const 方案信息类& plan, 查看素材类型 类型, int 索引);
    /// Null when the pool does not have it.
    static Picture 方案图池提取图片(const 方案信息类& plan, 查看素材类型 类型, int 索引);
    static bool 方案图池删除图(const 方案信息类& plan, 查看素材类型 类型, int 索引);
    /// Removes every picture of the plan.
    static void release(const 方案信息类& plan);
};

/// A picture of the plan: from the pool, from a download that is under way, or downloaded and pooled now.
/// Null when it cannot be had.
Task<Picture> 下载图片(std::shared_ptr<方案信息类> 当前展示方案, int 图片index);

/// The pixel size at which to keep a picture that is shown in an area of the canvas.
QSize 缩小后的大小(QSizeF 展示区分辨率, QSize 图片分辨率);

} // namespace tavo
