// The first tab: the plans of one business, filtered and sorted, and the heart of the visit in progress.
#pragma once

#include "browse/cover_cache.h"
#include "data/business.h"
#include "data/config.h"
#include "shell/list_sources.h"
#include "shell/page.h"

namespace tavo {

class _1主页看图 : public ui::Component, public HomeScreens, public i接口_获取List当前查看方案 {
public:
    /// In `当前业务` while every business is hidden.
    static constexpr int noBusiness = -999;

    _1主页看图();

    /// Gets the official plans and chooses the business to show. A failed request is thrown.
    Task<> 初始化() override;
    bool Get初始化() const override { return _初始化; }
    void 预览模式专用改为未初始化() override { _初始化 = false; }

    /// Lists the plans of `当前业务` anew, with the filter and the order in force.
    void 加载业务() override;

    std::shared_ptr<方案信息类> Get当前查看方案(int ind) const override { return _当前查看方案.at(ind); }

    int 当前业务 = weddingBusiness;
    /// One entry a category, with its chosen values.
    List<标签信息> 当前筛选的标签信息;
    CoverCache _1主页图片缓存{[this] { return coversInView(); }};

private:
    void onShow() override;

    void 检测被隐藏的业务();
    void chooseBusiness();
    void 标签筛选(const List<标签信息>& B);
    void 清除标签筛选();
    void 创建标签侧边栏();
    void 打开排序修改();
    Task<> reload();
    QStringList coversInView() const;

    void 刷新点赞数();
    void 刷新浏览ui显示();

    ui::List 方案列表 = child("方案列表");
    ui::Button 标签侧边栏 = child("标签侧边栏");
    ui::Button 索框 = child("索框");
    ui::Button 小心心 = child("小心心");
    ui::Button 刷新方案 = child("刷新方案");
    ui::Button 排序方式 = child("排序方式");
    ui::Label 已选标签 = child("已选标签");
    ui::Label 点赞数 = child("点赞数");
    ui::Label 排序方法txt = child("排序方法txt");
    ui::Item 小心心_image = child("小心心_image");
    ui::Item 标签与排序 = child("标签与排序");
    ui::Item 空空如也 = child("空空如也");

    List<方案信息类> _当前查看方案;
    Config::方案排序方法 _方案排序 = Config::方案排序方法::综合;
    bool _初始化 = false;
};

} // namespace tavo
