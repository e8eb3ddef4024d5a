// The side panel in which the home page's business and tag values are chosen: `ui::create<侧边栏_方案筛选>()`.
#pragma once

#include "shell/popup.h"
#include "shell/tabs.h"

namespace tavo {

class Home_FilterBar;

/// The home page changes only on "确认".
class 侧边栏_方案筛选 : public Popup {
public:
    侧边栏_方案筛选();

private:
    struct BusinessPage {
        int business;
        std::optional<std::vector<Home_FilterBar*>> bars; ///< Made when the page first comes into view.
    };

    void addBusiness(int key, const QString& name);
    void 创建分类(int index);
    void 应用当前筛选();
    void 清除();
    void Open素材标签管理();

    ui::Button 确认 = child("确认");
    ui::Button 设置 = child("设置");
    ui::Button 清除BTN = child("清除BTN");
    Tabs 业务类型{child("业务类型"), child("滑动组件")};
    std::vector<BusinessPage> pages_;
};

} // namespace tavo
