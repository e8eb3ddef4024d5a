#include "orders/like_area.h"

#include "browse/like_thumbnail.h"

namespace tavo {

void LikeArea::show(const std::shared_ptr<浏览记录>& visit, Lifetime& binding) const {
    const bool liked = visit && !visit->喜欢.empty();
    点赞首图.setPicture({});
    点赞数量.setText(liked ? QString::number(visit->喜欢.size()) : "");
    点赞时间.setText(liked ? visit->浏览时间.toString("D") : "");
    card_.set("unliked", !liked);
    if (liked)
        binding.start(showFirstPicture(visit->喜欢));
}

Task<> LikeArea::showFirstPicture(List<like> likes) const {
    for (const auto& liked : likes) {
        if (const Picture small = co_await likeThumbnail(liked, cache_, 点赞首图.geometry().size()); !small.isNull())
            co_return 点赞首图.setPicture(small);
    }
}

} // namespace tavo
