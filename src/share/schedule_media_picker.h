// Picks from a schedule's liked pictures and design pictures, for a block of a composed share.
#pragma once

#include "share/composition.h"
#include "shell/page.h"
#include "shell/tabbed_lists.h"

namespace tavo {

class 档期里选择添加图集页面 : public UiBase {
public:
    /// `picked` gets the chosen items one by one, in the order in which they were chosen.
    档期里选择添加图集页面(const QString& scheduleCode, int 多选可用数量, std::function<void(const 素材缓存&)> picked);

private:
    friend class 从档期里选择添加图集cell;

    struct Offer {
        MediaPath path;
        查看素材类型 kind;
        bool official;
        QString panoramaName;
    };

    void collectOffers(const QString& scheduleCode);
    Task<Picture> 得到缓存图(Offer offer);
    void select(const QString& key, bool on);
    bool full() const { return 选中的图片位置.size() >= 多选可用数量_; }
    void 刷新当前已经选择数量();
    void 执行选择();

    std::array<std::vector<Offer>, 2> offers_; ///< By tab: the likes, then the design.
    std::map<QString, 素材缓存> 缓存图;
    QStringList 选中的图片位置;
    int 多选可用数量_;
    std::function<void(const 素材缓存&)> picked_;

    ui::Label 选择数量提示 = child("选择数量提示");
    ui::Button 确定 = child("确定");
    TabbedLists lists_{child("开关2个"), child("滑动组件"), [this](int tab) { return std::ssize(offers_.at(tab)); }};
};

} // namespace tavo
