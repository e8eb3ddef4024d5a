// Changes of a member's role, of the material manager and of who belongs to the enterprise.
#pragma once

#include "data/enterprise.h"

/// Each shows on this device at once and goes on whichever page closes. A change that the server has not taken is
/// undone, or the next live sync would spread it.
namespace tavo {

void 设置为管理员(const tavoname& L);
void 设置为员工(const tavoname& L);
void 设置为素材管理者(const tavoname& L);

/// The material right, if it is this member's, returns to the owner.
void removeMember(const tavoname& L);

} // namespace tavo
