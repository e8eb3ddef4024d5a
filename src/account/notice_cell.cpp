/*
 * Fills a list row from a notice and handles its tap. The cell looks its notice up by index, both
 * when it is filled and when it is tapped. The letter shown for the sender comes from a nickname
 * that is sought among the members, then the departed, then in the bill or order concerned.
 */
#include "account/notice_cell.h"

#include "account/notice_jumps.h"
#include "data/game_manager.h"
#include "data/members.h"
#include "platform/frame.h"
#include "platform/number_format.h"
#include "shell/text_helpers.h"

namespace tavo {
namespace {

QString senderNickname(const 通知& notice) {
    if (const auto member = findMember(notice.发送人))
        return member->企业内昵称;
    // A sender that is not a number, such as "系统", is no phone, so the searches below are skipped.
    if (!parseDouble(notice.发送人))
        return {};
    for (const auto& departed : 企业版信息::已离职未交接) {
        if (departed->离职账号 == notice.发送人)
            return departed->离职时的昵称;
    }
    if (notice.类型 == "账单收支类") {
        if (const auto bill = saveInfo().总账单流水.find(notice.跳转信息))
            return bill->账单所属账号_昵称;
    } else if (notice.类型 == "订单类") {
        // Field 1 is the schedule's key, as in the jump for orders; field 0 names the target.
        if (const auto schedule = saveInfo().总档期.find(splitFields(notice.跳转信息).value(1)))
            return schedule->归属人当前昵称;
    }
    return {};
}

} // namespace

QString senderLetter(const 通知& notice) {
    const QString nickname = senderNickname(notice);
    return nickname.isEmpty() ? "系统" : lastLetter(nickname);
}

通知_子集_cell::通知_子集_cell(const ui::Item& parent, const NoticeRows& rows, int tab)
    : Cell(parent, "通知页面/通知_子集"), rows_(rows.at(tab)) {
    本体.onClick([this] {
        // A negative row must not be used as an index into the list.
        if (row() >= 0)
            点击通知任务处理(rows_.at(row()));
    });
}

void 通知_子集_cell::ScrollCellIndex(int idx) {
    const 通知& notice = *rows_.at(idx);
    本体.setName(QString::number(notice.Id));
    本体.set("unread", 通知跳转回调功能::判断未读(notice.已读人员));
    昵称.setText(senderLetter(notice));
    标题.setText(notice.标题);
    内容.setText(notice.内容);
    时间.setText(notice.发出时间.toString("MM-dd HH:mm"));
}

void 通知_子集_cell::点击通知任务处理(
    std::shared_ptr<通知> T) { // NOLINT(performance-unnecessary-value-param): its list changes.
    // Only a notice from the unread list is marked, so opening a read one again does not add the
    // phone a second time.
    if (std::ranges::count(企业版信息::未读通知, T) > 0)
        markRead({T});
    通知跳转回调功能::route(*T);
}

} // namespace tavo
