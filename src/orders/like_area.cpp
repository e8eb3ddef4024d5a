#include "orders/like_area.h"

#include "link/media_transfer.h"
#include "platform/worker.h"
#include "shell/plan_pictures.h"

namespace tavo {

void LikeArea::show(const std::shared_ptr<浏览记录>& visit, Lifetime& binding) const {
    const bool liked = visit && !visit->喜欢.empty();
    点赞首图.setPicture({});
    点赞数量.setText(liked ? QString::number(visit->喜欢.size()) : "");
    点赞时间.setText(liked ? visit->浏览时间.toString("D") : "");
    if (liked)
        binding.start(showFirstPicture(visit->喜欢));
}

Task<> LikeArea::showFirstPicture(List<like> likes) const {
    for (const auto& liked : likes) {
        if (const Picture cached = cache_ ? cache_->获取缓存图(*liked) : Picture(); !cached.isNull())
            co_return 点赞首图.setPicture(cached);
        const MediaPath path = co_await liked->返回完整路径_缩略图();
        const Picture full = co_await 文件网络传输::下载图片并保存(path.url, path.local);
        if (full.isNull())
            continue;
        const QSize size = 缩小后的大小(点赞首图.geometry().size(), full.size());
        const Picture small = co_await onWorker([full, size] { return resized(full, size); });
        if (cache_)
            cache_->添加缓存图(*liked, small);
        co_return 点赞首图.setPicture(small);
    }
}

} // namespace tavo
