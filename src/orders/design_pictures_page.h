// The page of a schedule's design pictures, panoramas and videos, and of how far the design is.
#pragma once

#include "orders/design_files.h"
#include "shell/page.h"
#include "shell/tabbed_lists.h"
#include "shell/thumbnail_cache.h"

namespace tavo {

struct 档期信息;

/// Only the schedule's owner changes anything. The tabs are in the order of `查看素材类型`.
class 设计效果图 : public UiBase {
public:
    explicit 设计效果图(const 档期信息& d);

    void socket同步信息刷新页面(企业版刷新分类 分类) override;

private:
    class 设计图Cell;

    void 初始化(const 档期信息& d);
    void 设置临时方案(const 档期信息& d);
    void showItems(查看素材类型 kind);

    void view(const DesignItem& item);
    void share();
    void 修改设计进度(设计图集::进度 progress);
    void 删除该设计图(const DesignItem& item);

    void 上传设计图();
    void 开始上传(查看素材类型 上传类型);
    void pickVideo(int free);
    Task<> uploadVideo(QString path, Picture cover, QSize size);
    void 选择媒体结束后执行(查看素材类型 kind, const QStringList& paths, const Picture& cover = {});

    ui::Button UPBtn = child("UPBtn");
    ui::Button 分享 = child("分享");
    ui::Item 设计CG = child("设计CG");
    ui::Toggle 无需设计T = child("无需设计");
    ui::Toggle 设计中T = child("设计中");
    ui::Toggle 设计完成T = child("设计完成");

    QString code_;
    bool owned_ = false;
    std::array<std::vector<DesignItem>, 3> items_; ///< By kind.
    /// Passes the items off as a plan's media, for the viewers.
    std::shared_ptr<方案信息类> 临时生成的方案信息类;
    tavo::UI缩略图缓存 UI缩略图缓存;
    std::unique_ptr<WaitingOverlay> loadingVideo_;
    TabbedLists tabs_{child("标题组"), child("_手势滑动组件"), [this](int tab) { return std::ssize(items_.at(tab)); }};
};

} // namespace tavo
