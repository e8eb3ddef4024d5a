/*
 * Defines the JSON form of both records and lets an override replace all four tag fields of a
 * plan, even with empty ones.
 */
#include "data/plan_overrides.h"

#include "platform/json/schema.h"

namespace tavo {

TAVO_JSON(隐藏方案记录, 方案业务类, 方案ID, Diyid, 隐藏时间)
TAVO_JSON(自定义官方方案标签, 自定义标签, 自定义风格, 自定义色系, 自定义环境)

void 自定义官方方案标签::applyTo(方案信息类& plan) const {
    plan.风格 = 自定义风格;
    plan.色系 = 自定义色系;
    plan.环境 = 自定义环境;
    plan.自定义标签 = 自定义标签;
}

} // namespace tavo
