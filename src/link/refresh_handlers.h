// Repeats on this device a change that another device has announced, and tells the open pages. Nothing is saved.
#pragma once

#include "link/live_sync.h"

namespace tavo::其他用户修改调用刷新功能 {

/// Runs the handler that bears the name of the body's category. Throws `Error` for an unknown category or malformed
/// key information; what the handler had changed by then stays.
void apply(const 企业版Socket通讯内容Json& body);

// member_refresh.cpp
void 刷新个人修改信息(const QStringList& 关键信息);
void 刷新人员信息(const QStringList& 关键信息);

} // namespace tavo::其他用户修改调用刷新功能
