// Shows a plan's panoramas full screen, one at a time, to look around in and like.
#pragma once

#include "browse/likes.h"
#include "browse/panorama_player.h"
#include "shell/page.h"

namespace tavo {

class 全景放大预览 : public UiBase {
public:
    全景放大预览(std::shared_ptr<方案信息类> f, int 索引, Likes likes);

private:
    void onDestroy() override;

    void 切换上一张() { step(-1); }
    void 切换下一张() { step(+1); }
    void step(int by);
    void 检查上下张可用状态() const;
    void show();
    Task<> 加载图片并切换至索引();
    Task<Picture> picture() const;
    void 删除本张图节约内存() const;

    PanoramaPalyer 全景操作员{child("全景操作员")};
    ui::Button 上一张 = child("上一张");
    ui::Button 下一张 = child("下一张");
    ui::Label 页码 = child("页码");
    LikeToggle 点赞心;

    std::shared_ptr<方案信息类> Fa;
    int 当前索引;
    Lifetime loading_; ///< Of the panorama at `当前索引`, so that a late one never takes its place.
};

} // namespace tavo
