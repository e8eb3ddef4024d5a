// What the buttons of the schedule's page lead to.
#include "account/member_picker.h"
#include "data/game_manager.h"
#include "link/notices.h"
#include "orders/bill_editor.h"
#include "orders/bill_sheets.h"
#include "orders/design_pictures_page.h"
#include "orders/liked_list_page.h"
#include "orders/quote_keypad.h"
#include "orders/schedule_access.h"
#include "orders/schedule_page.h"
#include "platform/log.h"
#include "platform/native.h"
#include "shell/menus.h"
#include "shell/page_sheet.h"

namespace tavo {
namespace {

// Safe to call from any page as far as drawing goes: a view that is not shown skips the refresh.
void refreshOrderTab() {
    screens().orders->根据当前打开的是日历还是流表刷新();
}

/// Hands the schedule and its browsing record to the member, and tells the administrators.
void transfer(档期信息& schedule, const tavoname& member) {
    // The former nickname is kept while being overwritten, because the notice below names both
    // members.
    const QString former = std::exchange(schedule.归属人当前昵称, member.企业内昵称);
    schedule.归属账号 = member.tel;
    schedule.saveAndAnnounce();
    // The browsing record is optional; where there is one, it must change owner along with the
    // schedule.
    if (const auto visit = schedule.Get浏览记录()) {
        visit->归属账号 = member.tel;
        visit->归属人当前昵称 = member.企业内昵称;
        visit->saveAndAnnounce();
    }
    const auto [first, second] = schedule.根据表单类型获取2个主要人名();
    const QString text = former + "的—个订单已转让给了" + member.企业内昵称 + "—" + first + "&" + second;
    const QString jump = 通知::orderJump(订单类跳转细分::订单详情, schedule.code());
    企业版Socket通知内容::toAdmins(通知::fromMe(通知::通知类型枚举::订单类, "转让订单", text, jump, 0)).send();
}

} // namespace

void 档期详情主页::bindEntries() {
    更多3个点.onClick([this] { 创建更多菜单(); });
    修改报价.onClick([this] { 创建_修改报价(); });
    记一笔.onClick([this] { recordBill(); });
    信息卡片Btn.onClick([this] { edit(修改订单信息::Card::Information); });
    编辑备注.onClick([this] { edit(修改订单信息::Card::Notes); });
    ui::Button(child("查看档期流水详情")).onClick([this] { showBills(); });
    ui::Button(child("喜欢列表")).onClick([this] { 创建_点赞列表(); });
    ui::Button(child("设计效果图")).onClick([this] { 创建_设计效果图(); });
    for (const char* name : {"电话1", "电话2"}) {
        const ui::Button phone = child(name);
        // The label is read at the time of the press, so a redraw that changes the number needs no
        // new handler.
        phone.onClick([phone] { 拨打电话(phone.text()); });
    }
}

void 档期详情主页::recordBill() {
    // Ownership is checked again at the press, since the order may have been transferred after the
    // buttons were enabled.
    const auto schedule = requireSchedule(Dq->code(), ownsSchedule);
    if (!schedule)
        return;
    auto& page = openPage<账单详情>();
    redrawAfter(page);
    page.设置关联档期(*schedule);
}

void 档期详情主页::showBills() {
    const auto schedule = requireSchedule(Dq->code(), mayViewSchedule);
    if (!schedule)
        return;
    auto& sheet = openSheet<账单记录详情>(*this, 账单流水::查看该档期下的所有账(*schedule));
    // Closing the sheet redraws only the amounts and the stage, whereas returning from an editor
    // opened in it goes through `redrawAfter` and may redraw or close the whole page.
    sheet.添加关闭回调(lifetime(), [this](const List<账单流水>&) { 刷新报价已收(); });
    sheet.editorOpened.listen(lifetime(), [this](UiBase& page) { redrawAfter(page); });
}

/// A bill's page leads to this order once more, where it may be edited, transferred or deleted.
void 档期详情主页::redrawAfter(UiBase& billPage) {
    billPage.Add添加返回回调(lifetime(), [this] {
        // A plain lookup is used here rather than `requireSchedule`, so that a vanished order
        // closes this page without a dialog.
        const auto current = saveInfo().总档期.find(Dq->code());
        if (current && mayViewSchedule(*current))
            初始化卡片信息();
        else
            透明关闭();
    });
}

void 档期详情主页::edit(修改订单信息::Card card) {
    if (const auto schedule = requireSchedule(Dq->code(), ownsSchedule)) {
        openPage<修改订单信息>(card, *schedule).Add添加返回回调(lifetime(), [this, card] {
            // Only the card that was edited is drawn again.
            card == 修改订单信息::Card::Notes ? 设置备注卡片() : 设置信息卡片();
        });
    }
}

void 档期详情主页::创建_修改报价() {
    // The sheet saves the quote itself; the callback only updates what this page shows, and
    // `guard` ties it to the page.
    if (const auto schedule = requireSchedule(Dq->code(), ownsSchedule))
        openSheet<底部栏修改报价>(*this, *schedule,
                                  guard([this](const QString& total) { countQuoteTo(total.toDouble()); }));
}

void 档期详情主页::创建_点赞列表() {
    if (const auto schedule = requireSchedule(Dq->code()))
        openPage<喜欢列表页面>(*schedule);
}

void 档期详情主页::创建_设计效果图() {
    if (const auto schedule = requireSchedule(Dq->code()))
        openPage<设计效果图>(*schedule);
}

void 档期详情主页::创建_报价表() {
    logError("创建_报价表");
}

void 档期详情主页::创建_接亲流程表() {
    logError("创建_接亲流程表");
}

void 档期详情主页::创建_仪式流程表() {
    logError("创建_仪式流程表");
}

void 档期详情主页::拨打电话(const QString& number) {
    // An order without a phone number leaves the label empty, and pressing it then does nothing.
    if (!number.isEmpty())
        native::host().dial(number);
}

void 档期详情主页::创建更多菜单() {
    ui::create<次页面更多菜单弹出>(
        lifetime(), MenuEntries{{"转移订单", [this] { 转移订单(); }}, {"删除订单", [this] { 删除订单(); }}});
}

void 档期详情主页::转移订单() {
    // With a single member there is nobody to receive the order.
    if (企业版信息::全部成员.size() < 2)
        return 设备硬件调用::inform("无法转让订单", "企业内无其他成员可转让！");
    const auto schedule = requireSchedule(Dq->code(), mayDisposeOf);
    if (!schedule)
        return;
    auto& picker = openPage<企业人员选择页面>("订单转让", QStringList{schedule->归属账号});
    picker.确认回调.listen(lifetime(), [this, &picker](const tavoname& member) {
        // `member` is copied because the reference need not outlast this call, while the dialog is
        // answered later. The action uses both pages, so it is guarded by the picker and by this
        // page.
        const Action confirmed = [this, &picker, member] { transferTo(member, picker); };
        设备硬件调用::确认弹窗_双("确认转让", "确认把该订单转让给" + member.企业内昵称 + "?", "确认", "取消",
                                  guard(picker.guard(confirmed)));
    });
}

void 档期详情主页::transferTo(const tavoname& member, UiBase& picker) {
    picker.透明关闭();
    // Looked up again, because the order may have been deleted or transferred while the picker and
    // the dialog were open.
    const auto schedule = requireSchedule(Dq->code(), mayDisposeOf);
    if (!schedule)
        return;
    transfer(*schedule, member);
    // Registered before the page can close below, so that the tab is refreshed on return. It
    // touches nothing of this page and is therefore bound to the application's lifetime.
    Add添加返回回调(appLifetime(), refreshOrderTab);
    // A staff member who gave away their own order may no longer see it, so the page closes; for
    // other roles it stays and shows the new owner.
    if (mayViewSchedule(*schedule))
        初始化卡片信息();
    else
        透明关闭();
}

void 档期详情主页::删除订单() {
    设备硬件调用::确认弹窗_双("删除订单", "确认删除该订单全部内容吗？", "删除", "取消",
                              guard([this] { deleteSchedule(); }));
}

void 档期详情主页::deleteSchedule() {
    const auto schedule = requireSchedule(Dq->code(), mayDisposeOf);
    if (!schedule)
        return;
    // The schedule is listed until the server has answered, and an edit meanwhile would bring it back.
    const auto overlay = std::make_shared<std::unique_ptr<WaitingOverlay>>(等待("删除中..."));
    // Both callbacks share the overlay, and whichever runs takes it down. `deleted` is copied into
    // the closure because the page, and its member with it, may be gone by the time it is called.
    schedule->删除档期并清空数据_彻底删除(
        [overlay, close = guard([this] { 透明关闭(); }), deleted = 删除档期的返回回调] {
            overlay->reset();
            // The page closes before the tab is refreshed and before `deleted` runs, as
            // `openSchedule` promises its callers.
            close();
            refreshOrderTab();
            if (deleted)
                deleted();
        },
        [overlay] {
            // After a failure the page stays open, so the deletion can be tried again.
            overlay->reset();
            设备硬件调用::inform("删除失败", "请检查网络后重试！");
        });
}

} // namespace tavo
