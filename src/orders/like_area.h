// The part of a card that shows a visit: its date, how much was liked and the first liked picture.
#pragma once

#include "data/visit.h"
#include "shell/thumbnail_cache.h"
#include "toolkit/controls.h"

namespace tavo {

class LikeArea {
public:
    /// `cache` belongs to the list's page, and may be null.
    LikeArea(const ui::Item& card, UI缩略图缓存* cache) : card_(card), cache_(cache) {}

    /// The picture is fetched on `binding`. No visit shows as one without likes.
    void show(const std::shared_ptr<浏览记录>& visit, Lifetime& binding) const;

private:
    Task<> showFirstPicture(List<like> likes) const;
    /// The picture shows once it has come, and the plates over it darken then to stand out from it.
    void showPicture(const QImage& picture) const;

    ui::Item card_;
    UI缩略图缓存* cache_;
    ui::Label 点赞数量 = card_.child("点赞数量");
    ui::Label 点赞时间 = card_.child("点赞时间");
    ui::Image 点赞首图 = card_.child("点赞首图");
    ui::Item 顶部遮罩 = card_.child("顶部遮罩");
    ui::Item 底部遮罩 = card_.child("底部遮罩");
};

} // namespace tavo
