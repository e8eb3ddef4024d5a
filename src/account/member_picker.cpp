/*
 * Builds one row for each member who is not excluded, and raises an event when a row is tapped.
 * The rows are made once, in the constructor.
 */
#include "account/member_picker.h"

#include "account/person_row.h"
#include "data/members.h"

namespace tavo {

企业人员选择页面::企业人员选择页面(const QString& title, const QStringList& 不包含列表)
    : UiBase("我的页面/信息/人员选择") {
    root().set("title", title);
    显示出全部人员(不包含列表);
}

void 企业人员选择页面::显示出全部人员(const QStringList& 不包含列表) {
    const ui::Item rows = child("名单");
    for (const auto& member : 企业版信息::全部成员) {
        if (不包含列表.contains(member->tel))
            continue;
        const ui::Button row = addPersonRow(rows, member->tel, member->企业内昵称);
        ui::Label(row.child("员工")).setText(roleName(roleOf(*member)));
        row.set("owner", roleOf(*member) == 企业内权限::所有者);
        // The handler keeps its own copy of the pointer, so it does not depend on the list staying
        // unchanged.
        row.onClick([this, member] { 确认回调(*member); });
    }
}

} // namespace tavo
