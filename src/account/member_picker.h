// Lists the members so that one can be picked. It never closes itself: the caller does, with `透明关闭`.
#pragma once

#include "shell/page.h"

namespace tavo {

class 企业人员选择页面 : public UiBase {
public:
    /// Shows every member whose phone is not in `不包含列表`.
    explicit 企业人员选择页面(const QString& title, const QStringList& 不包含列表 = {});

    /// Raised by a tap on a member.
    Event<const tavoname&> 确认回调;

private:
    void 显示出全部人员(const QStringList& 不包含列表);
};

} // namespace tavo
