// The server scripts: the one request through which all of them are reached, and the operations that pages share.
#pragma once

#include "platform/http.h"
#include "platform/lifetime.h"

namespace tavo {

struct tavoname;
struct 已离职未转移;
struct 企业版Socket通知内容;

using ReplyHandler = std::function<void(const QString& reply)>;

namespace 功能相关 {

/// Posts a form to a script and gives its reply: `co_await 功能相关::访问Php("Zvtavo/….php", {{"tel", tel}})`.
///
/// Whatever the script says with a success status is a reply, an error text and an empty text too. No answer in time,
/// an error status or a null field value is logged and thrown. Nothing is retried: writes that must not be lost go
/// through `Php传输任务流`.
Task<QString> 访问Php(QString 不需要服务器的地址, Form 添加键值 = {}, ReplyHandler 完成任务 = {}, int 超时秒数 = 8);

/// Hands every reply's text to `watcher` too, before its caller reads it; an empty one stops.
void watchReplies(ReplyHandler watcher);
/// Whether a watcher is set.
bool watchingReplies();

/// The full address of a script, for those who post to it themselves.
QString scriptAddress(const QString& path);

/// A script's answer as text, without the byte-order marks that PHP scatters through it.
QString replyText(const QByteArray& body);

/// Stores the notice, gives it the id that the server chose, and relays it. Pages use `企业版Socket通知内容::send`.
Task<> 同步发送通知(企业版Socket通知内容 Tz);

// These return at once and go on whichever page closes. A failure reaches only the log.

/// Marks a notice as read by the signed-in user.
void 把通知设置为已读发送php(const QString& id, ReplyHandler 完成任务 = {});

/// Hands a departed member's visits, and their orders that are undated or still to come, to another member.
void 离职交接(const 已离职未转移& lz, const tavoname& 接手人);

/// Saves the businesses and their tags and then announces them. Anyone but the material manager is shown a refusal.
void 修改业务与标签保存();

// These replace a list of `SaveInfo` in one step. On a failure they throw and leave it as it was.

/// Reloads the enterprise's own plans.
Task<> Get获取全部Diy方案(Action 之后做什么 = {});

/// Reloads the storefront's plans, in the storefront's order.
Task<> Get获取小程序方案();

} // namespace 功能相关

} // namespace tavo
