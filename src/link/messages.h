// How a page talks to the socket server. Whatever is sent while the link is down goes out once it is back.
#pragma once

#include "link/agreement_type.h"
#include "platform/frame.h"
#include "platform/lifetime.h"

namespace tavo {

/// Queues a message whose fields are joined by the separator:
/// `sendMessage(AgreementType::TavO重置密码, {phone, password, code})`.
///
/// A form checks typed text with `holdsSeparator` first. When there are several fields and one holds the separator,
/// this throws `Error` and sends nothing. A single field, such as a JSON text, goes out as it is.
///
/// Replies come through `s字符串回调调用字典` (codes, shares) or `screens().login` (login, registration, reset).
void sendMessage(AgreementType kind, const QStringList& fields);

/// The same for a message whose reply the user waits for. `tooLate` runs when the connection that carried it ends,
/// whether or not the reply has come: from then on none can.
void sendRequest(AgreementType kind, const QStringList& fields, Action tooLate);

/// What the user is told of a reply that was lost in this way.
inline constexpr const char* replyLostText = "网络连接已断开，请重试";

/// Sends ahead of the queue and runs `sent` once the message is out. With the link down, the message is kept for
/// later and `sent` never runs.
void sendMessageNow(AgreementType kind, const QStringList& fields, Action sent);

/// Approves or refuses an application to join. The outcome comes back to the staff page.
void sendJoinDecision(bool approved, const QString& tel, const QString& nickname);

/// Takes a member, or this user, out of the enterprise.
void sendMemberRemoval(const QString& tel, const QString& nickname);

/// Removes this user (for the owner: every member) and deletes the account. Done once the last of these messages has
/// gone out on a live link. From then on the link is never restored, and the caller quits the app.
Task<> deleteAccount();

/// The download link of an official plan's PSD file. Empty when the server has none or the link is lost meanwhile.
Task<QString> requestPsdLink(int planId);

/// The same sends for whole frames, as `StartSockets::String_完整的数据包` makes them.
namespace Cache {

inline const QString& Socket_Stringpassword = fieldSeparator;

void SendCallbalck(const QByteArray& frame);
void SendCallbalck(const QByteArray& frame, Action sent);

/// Finds out whether the connection is dead, by using it.
void 发送心跳();

} // namespace Cache

} // namespace tavo
