// Looking up the enterprise's members, and the names of their roles.
#pragma once

#include "data/enterprise.h"

#include <algorithm>

namespace tavo {

/// Null when the phone is not a member's. Live sync replaces the record, so it is not kept over a wait.
inline std::shared_ptr<tavoname> findMember(const QString& tel) {
    const auto found = std::ranges::find(企业版信息::全部成员, tel, &tavoname::tel);
    return found == 企业版信息::全部成员.end() ? nullptr : *found;
}

inline 企业内权限 roleOf(const tavoname& member) {
    return static_cast<企业内权限>(member.企业权限);
}

inline QString roleName(企业内权限 role) {
    return role == 企业内权限::所有者 ? "所有者" : role == 企业内权限::员工 ? "员工" : "管理员";
}

} // namespace tavo
