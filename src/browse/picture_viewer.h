// Shows a plan's pictures full screen, side by side, to page through, zoom and like.
#pragma once

#include "browse/likes.h"
#include "shell/page.h"
#include "toolkit/pager.h"

namespace tavo {

/// The pictures stay in the shared pool: whoever opens the viewer releases them.
class 图片放大预览 : public UiBase {
public:
    图片放大预览(std::shared_ptr<方案信息类> fa, int 当前索引, Likes likes);

    int 当前选择的图片() const { return 滚动页面.page(); }

private:
    void 创建一个图片Zoom(int sx);
    void 检测点赞(int 当前);
    QPointF UI坐标() const;

    ui::Pager 滚动页面 = child("滚动页面");
    ui::Label 页码 = child("页码");
    LikeToggle 点赞;
    std::shared_ptr<方案信息类> Fa;
};

} // namespace tavo
