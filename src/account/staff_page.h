// The enterprise's members, its applicants, and those who left before their customers were handed over.
#pragma once

#include "shell/menus.h"
#include "shell/page.h"
#include "shell/tabs.h"

namespace tavo {

struct 企业版申请加入列表;

class 企业人员管理页面 : public UiBase {
public:
    企业人员管理页面();

    /// Selects a tab once the lists are loaded: 0 the members, 1 the applicants, 2 the departed.
    void 跳转到(int F);

    /// Makes all three lists anew.
    void 获取全部成员以及成员的权限最后登录日期_回调();
    void 刷新申请和离职numUI();
    void 刷新离职页面();
    void 设置企业人员(const tavoname& ry);
    void 删除申请账号UI(const QString& 申请tel);

private:
    Task<> load();
    void 提示显示();
    void 关闭提示();
    void keepToMembersTab();
    MenuEntries menuFor(const tavoname& ry);
    void 设为离职(const tavoname& L);
    void addApplicant(const 企业版申请加入列表& S);

    Tabs tabs_{child("按钮切换标题组"), child("滑动组件")};
    ui::Item members_ = child("成员列表/名单");
    ui::Item applicants_ = child("申请列表/名单");
    ui::Item departed_ = child("离职列表/名单");
    ui::Item 提示 = child("提示");
    ui::Item 加载中 = child("加载中");
    std::optional<int> tabAfterLoad_ = 0; ///< None once the load has ended.
};

} // namespace tavo
