// Sorts the enterprise's orders into the tabs of the four customer stages.
#pragma once

#include "data/schedule.h"

namespace tavo {

enum class 客户类型 { 意向客户区, 已签单区, 场布设计, 完成订单 };

struct StageTab {
    QString title;
    List<档期信息> rows; ///< The one saved last comes first.
};

/// The titles of the stage's tabs, "全部" first.
const QStringList& stageTitles(客户类型 stage);

/// The stage's tabs as the user may see them, relative to the chosen date `M`.
std::vector<StageTab> stageTabs(客户类型 stage, DateTime M);

} // namespace tavo
