// One visit within a page: its time and a grid of what the customer liked.
#pragma once

#include "browse/likes.h"
#include "data/visit.h"
#include "shell/thumbnail_cache.h"
#include "toolkit/ui.h"

namespace tavo {

/// Takes charge of a template's `VisitView`.
class browsingHistory : public ui::Component {
public:
    explicit browsingHistory(const ui::Item& view);

    /// Without a record it shows as empty.
    void 初始化(std::shared_ptr<浏览记录> ll);
    /// Shows the record's likes as they are now, and stays where it is scrolled to.
    void 刷新();

private:
    class 喜欢的某张图片Cell;

    void onDestroy() override;

    qsizetype likeCount() const { return lljl ? std::ssize(lljl->喜欢) : 0; }
    std::shared_ptr<like> 返回Likes元素(int i) const;
    Task<Picture> 创建缩略图(const std::shared_ptr<like>& liked);
    void 进入btn详情查看图(like& liked);

    ui::List 滚动条 = child("滚动条");
    ui::Label Timetext = child("Timetext");

    std::shared_ptr<浏览记录> lljl;
    std::vector<PlanItem> 记录缓存池; ///< What this view has put into the shared pool.
    tavo::UI缩略图缓存 UI缩略图缓存;
};

} // namespace tavo
