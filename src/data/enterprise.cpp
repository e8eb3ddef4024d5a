/*
 * Names the JSON fields of members, applicants and departed members.
 */
#include "data/enterprise.h"

#include "platform/json/schema.h"

namespace tavo {

TAVO_JSON(tavoname, tel, 企业内昵称, 企业权限, 最后登陆时间)
TAVO_JSON(企业版申请加入列表, 申请账号, 昵称, 拒绝)
TAVO_JSON(已离职未转移, 离职账号, 离职时的昵称)

} // namespace tavo
