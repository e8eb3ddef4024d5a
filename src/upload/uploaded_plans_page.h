// Manages the enterprise's uploaded plans and the plans that it hides, with one list for each business.
#pragma once

#include "data/plan.h"
#include "platform/picture.h"
#include "shell/page.h"
#include "shell/tabbed_lists.h"

#include <QCache>

namespace tavo {

class 上传的方案与隐藏管理页面 : public UiBase {
public:
    using Plan = std::shared_ptr<方案信息类>;

    上传的方案与隐藏管理页面();

    /// Reloads the plans from the server and shows them anew.
    void 刷新();
    void 切换到隐藏() { 隐藏T.setOn(true); }
    void socket同步信息刷新页面(企业版刷新分类 category) override;
    void 删除封面图(const 方案信息类& Fa);

    // For the cells.
    bool 显示方案() const { return 方案T.isOn(); }
    const List<方案信息类>& plansOn(int tab) const { return shown_.at(tab); }
    /// Null when it cannot be had.
    Task<Picture> 获取封面图(Plan Fa);
    void 方案2次编辑(const Plan& 当前方案);
    void askToDelete(const Plan& plan);
    void askToUnhide(const Plan& plan);

private:
    void onShow() override { rebuild(); }

    /// Takes the rows of all lists from the records, for the tab that is on and the search that is under way.
    void collect();
    void rebuild();
    /// Made when the search first opens.
    void makeSearchBar();
    /// None ends the search.
    void 开始搜索(std::optional<QString> text);
    Task<> deletePlan(Plan plan);

    ui::Toggle 方案T = child("方案T");
    ui::Toggle 隐藏T = child("隐藏T");
    ui::Field 搜索框; ///< With the search bar, which the first search makes.
    ui::Button 进入搜索 = child("进入搜索");
    ui::Button 打开新上传 = child("打开新上传");
    TabbedLists 业务切换滚动条{child("业务Toggles"), child("滑动组件"),
                               [this](int tab) { return std::ssize(plansOn(tab)); }};

    std::vector<int> 业务种类;            ///< The key of each tab's business.
    std::vector<List<方案信息类>> shown_; ///< The rows of each tab.
    std::optional<QString> query_;
    QCache<QString, Picture> 图片缓存{60};
    Lifetime reload_;
};

} // namespace tavo
