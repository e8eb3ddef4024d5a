/*
 * Fills a reusable row from the record that the page holds for its tab and row number. The record
 * is fetched anew at each use, because the row number changes as the cell is reused.
 * `ScrollCellIndex` sets the texts at once and lets the picture follow; the validity then decides
 * whether the buttons can be used.
 */
#include "share/share_record_cell.h"

#include "data/game_manager.h"
#include "data/members.h"
#include "share/share_records_page.h"
#include "share/share_steps.h"
#include "shell/text_helpers.h"

namespace tavo {
namespace {

/// The share of someone who has left goes under the owner's name.
QString sharerLetter(const QString& tel) {
    auto member = findMember(tel);
    if (!member)
        member = findMember(GameManager::Sl实例->企业版所属账号);
    return member ? lastLetter(member->企业内昵称) : "";
}

} // namespace

分享记录cell::分享记录cell(const ui::Item& parent, 查看分享记录页面* page, int tab)
    : Cell(parent, "分享方案/分享记录cell", KeptAfterItsPage{}), page_(*page), tab_(tab) {
    分享.onClick([this] { shareAgain(); });
    进入查看.onClick([this] { confirmOpening(); });
}

const ShareRecord& 分享记录cell::record() const {
    return page_.获取当前元素的Tavo分享(tab_, row());
}

void 分享记录cell::ScrollCellIndex(int) {
    分享时间.setText(record().当前分享->time.toString("yyyy/MM/dd HH:mm "));
    素材数量.setText(QString::number(record().素材数量()));
    归属人.setText(sharerLetter(record().当前分享->分享人));
    showSubject();
    showValidity();
    // The former row's picture must go before the wait, or `shareAgain` could send it with this
    // record's title and page.
    首张预览图.setPicture({});
    binding().start([this]() -> Task<> { 首张预览图.setPicture(co_await page_.获取首图或封面图(record())); });
}

void 分享记录cell::showSubject() {
    const auto order = record().订单();
    类型.setText(record().是订单() ? "订单" : "方案");
    // Set for plans and deleted orders too, as an empty stage clears the tag of the row shown
    // before.
    root().set("stage", order ? order->检查小标签() : "");
    if (!record().是订单()) {
        内容1.setText("方案《" + record().当前Share.方案名称 + "》分享");
        内容2.setText("价格：" + record().当前Share.方案价格);
    } else if (order) {
        内容1.setText(order->档期时间未定() ? "档期未定" : order->档期办事日期.toString("yyyy年MM月dd日 "));
        内容2.setText(record().names());
    } else {
        内容1.setText("该订单已被删除！");
        内容2.setText("");
    }
}

void 分享记录cell::showValidity() {
    // 0 already counts as expired: the days are emptied, the share button hidden and the opening
    // disabled.
    const int left = record().daysLeft(DateTime::now());
    剩余时间.setText(left > 0 ? "剩余有效期：" : "已过期！");
    剩余天数.setText(left > 0 ? format("{0}天", left) : "");
    分享.setVisible(left > 0);
    进入查看.setEnabled(left > 0);
}

void 分享记录cell::shareAgain() {
    // A click does nothing until the preview has arrived, since the card is sent with it.
    if (const Picture T2d = 首张预览图.picture(); !T2d.isNull())
        sendCard(record().cardTitle(), "分享", record().miniProgramPage(), T2d, T2d.size());
}

void 分享记录cell::confirmOpening() {
    设备硬件调用::确认弹窗_双("查看分享记录", "是否跳转小程序查看" + record().当前分享->类型 + "的分享记录？", "查看",
                              "取消", [page = record().miniProgramPage()] { 设备硬件调用::打开小程序(page); });
}

} // namespace tavo
