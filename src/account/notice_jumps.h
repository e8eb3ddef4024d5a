// Files notices, marks them read, and opens the page that each is about.
#pragma once

#include "data/notice.h"

namespace tavo {

/// Takes them out of the unread list, here and on the server.
void markRead(List<通知> notices);

namespace 通知跳转回调功能 {

bool 判断未读(const QString& 已读人员);
void 添加1个通知(const std::shared_ptr<通知>& t);

void route(const 通知& notice);

/// Opens the staff page, in place of one that is on top.
void 人员类(const QString& 跳转信息);
void 打开企业人员管理页面(const QString& 跳转信息);

void 刷新并打开公司方案();

} // namespace 通知跳转回调功能
} // namespace tavo
