/*
 * The card writes each change into the page's `edit_`, and closing the page takes the changes back
 * unless they were saved. The callback that restores them hangs on `unsaved_`, so saving has to
 * end that lifetime.
 */
#include "orders/edit_order_page.h"

#include "link/notices.h"
#include "orders/information_card.h"
#include "orders/notes_card.h"
#include "orders/schedule_access.h"

namespace tavo {

修改订单信息::修改订单信息(Card card, const 档期信息& Dqxx)
    : UiBase(card == Card::Notes ? "档期详情/修改备注" : "档期详情/修改基本信息"), card_(card), edit_(Dqxx) {
    if (card == Card::Notes)
        ui::create<备注卡片版>(child("备注卡片版")).初始化(edit_);
    else
        ui::create<信息卡片_婚宴>(child("信息卡片")).初始化(edit_);
    保存.onClick([this] { SaveFucn(); });
    prependCloseCallback(unsaved_, [this] { 不保存还原(); });
}

void 修改订单信息::不保存还原() {
    edit_.restore();
}

void 修改订单信息::SaveFucn() {
    // Ignores a further tap while the page is already closing.
    if (Get返回执行中())
        return;
    透明关闭(); // First, because dropping the focus commits what an input method still holds.
    unsaved_.end();
    const auto schedule = requireSchedule(edit_.code(), ownsSchedule);
    // Both cards save, but only saved notes are announced.
    if (schedule && edit_.save() && card_ == Card::Notes)
        企业版Socket通知内容::toAdmins(通知::aboutOrder(*schedule, "备注更新", "修改了订单备注")).send();
}

} // namespace tavo
