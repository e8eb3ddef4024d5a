/*
 * Creates the notice tab and the personal tab, and registers two adapter objects through which
 * other layers reach the pages. Updates for the staff and company pages are passed on only while
 * such a page is on top. Both adapters need their tab to be known before they are wired.
 */
#include "account/enterprise_wiring.h"

#include "account/company_page.h"
#include "account/leave_popup.h"
#include "account/member_picker.h"
#include "account/notice_jumps.h"
#include "account/notice_tab.h"
#include "account/personal_tab.h"
#include "account/staff_page.h"
#include "data/enterprise.h"

namespace tavo {
namespace {

// Does nothing when top() gives null, so an update for a page that is not on top is dropped. Page
// is deduced from the method pointer, so callers name just the method.
template <typename Page, typename... Parameters>
void onTop(void (Page::*operation)(Parameters...), const auto&... arguments) {
    if (Page* page = UIManager::Sl实例->top<Page>())
        (page->*operation)(arguments...);
}

struct AccountPages : AccountScreens {
    我的页面* personalTab = nullptr;

    void redrawPersonalPage() override {
        if (personalTab->root().shown())
            personalTab->redraw();
    }
    void 设置field的数据为cfg的() override { onTop(&公司基本信息页面::设置field的数据为cfg的); }
    bool leavingEnterprise() const override { return 退出企业弹窗::exists(); }

    void pickMember(const QString& title, std::function<void(const tavoname&, Action)> picked, Action closed) override {
        auto& picker = openPage<企业人员选择页面>(title);
        const Action close = picker.guard([&picker] { picker.透明关闭(); });
        // The callback gets the close action along with the member, so the caller decides when the
        // picker goes, for example after a further question.
        picker.确认回调.listen(picker.lifetime(), [picked, close](const tavoname& member) { picked(member, close); });
        picker.Add添加返回回调(picker.lifetime(), std::move(closed));
    }

    void 刷新申请和离职numUI() override { onTop(&企业人员管理页面::刷新申请和离职numUI); }
    void 刷新离职页面() override { onTop(&企业人员管理页面::刷新离职页面); }
    void 设置企业人员(const std::shared_ptr<tavoname>& member) override {
        onTop(&企业人员管理页面::设置企业人员, *member);
    }
    void 删除申请账号UI(const QString& tel) override { onTop(&企业人员管理页面::删除申请账号UI, tel); }
    void 跳转到(int tab) override { onTop(&企业人员管理页面::跳转到, tab); }
    void 获取全部成员以及成员的权限最后登录日期_回调() override {
        onTop(&企业人员管理页面::获取全部成员以及成员的权限最后登录日期_回调);
    }
    void reopenStaffPage(const QString& 跳转信息) override {
        // 人员类 opens a staff page in any case, so without this check the user would be pulled there
        // from another page.
        if (UIManager::Sl实例->top<企业人员管理页面>())
            通知跳转回调功能::人员类(跳转信息);
    }
};

struct NoticePages : NoticeScreens {
    void 添加1个通知(const std::shared_ptr<通知>& notice) override { 通知跳转回调功能::添加1个通知(notice); }
    void 刷新全部与未读() override { UIManager::Sl实例->通知页面->刷新全部与未读(); }
    void 刷新标题() override { UIManager::Sl实例->通知页面->刷新标题(); }
};

} // namespace

void wireEnterprisePages() {
    static NoticePages noticePages;
    通知UI页面& noticeTab = ui::create<通知UI页面>();
    // Set before the wiring, because NoticePages reaches the tab through this pointer without
    // testing it.
    UIManager::Sl实例->通知页面 = &noticeTab;
    screens().notices.wire(noticeTab.lifetime(), noticePages);

    // Static, so that the object outlives this call; the calls it answers come later.
    static AccountPages accountPages;
    accountPages.personalTab = &ui::create<我的页面>();
    screens().account.wire(accountPages.personalTab->lifetime(), accountPages);
}

} // namespace tavo
