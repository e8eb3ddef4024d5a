/*
 * Fills a card from a visit: count, date and plates at once, the picture when it arrives.
 */
#include "orders/like_area.h"

#include "browse/like_thumbnail.h"

namespace tavo {

void LikeArea::show(const std::shared_ptr<浏览记录>& visit, Lifetime& binding) const {
    const bool liked = visit && !visit->喜欢.empty();
    // Cleared first, or a reused card would show the previous visit's picture while loading.
    showPicture({});
    点赞数量.setText(liked ? QString::number(visit->喜欢.size()) : "");
    点赞时间.setText(liked ? visit->浏览时间.toString("D") : "");
    顶部遮罩.setVisible(liked);
    底部遮罩.setVisible(liked);
    card_.set("unliked", !liked);
    if (liked)
        binding.start(showFirstPicture(visit->喜欢));
}

// Takes its own copy of the likes, as it suspends between them. Pictures that fail are passed
// over, and if none arrives the image stays hidden.
Task<> LikeArea::showFirstPicture(List<like> likes) const {
    for (const auto& liked : likes) {
        if (const Picture small = co_await likeThumbnail(liked, cache_, 点赞首图.geometry().size()); !small.isNull())
            co_return showPicture(small);
    }
}

void LikeArea::showPicture(const QImage& picture) const {
    点赞首图.setPicture(picture);
    点赞首图.setVisible(!picture.isNull());
    const QColor shade = picture.isNull() ? QColor(0xA1, 0xA0, 0xA0, 0x64) : QColor(0x3A, 0x3A, 0x3A, 0x80);
    顶部遮罩.set("color", shade);
    底部遮罩.set("color", shade);
}

} // namespace tavo
