/*
 * Packs fields into frames and hands them to the queue of the current StartSockets. Plain messages
 * are queued and forgotten, requests also register what happens when the connection ends, and
 * urgent ones go ahead of the queue. Without a StartSockets instance the Cache functions do
 * nothing, while whatever uses link() throws.
 */
#include "link/messages.h"

#include "data/enterprise.h"
#include "data/game_manager.h"
#include "link/start_sockets.h"
#include "platform/error.h"
#include "platform/json/json.h"
#include "platform/log.h"

namespace tavo {
namespace {

QByteArray frameOf(AgreementType kind, const QStringList& fields) {
    if (fields.size() > 1 && std::ranges::any_of(fields, holdsSeparator))
        throw Error("内容含有不允许的字符");
    return StartSockets::String_完整的数据包(joinFields(fields), kind);
}

StartSockets& link() {
    if (!StartSockets::Instance)
        throw Error("没有连接服务器");
    return *StartSockets::Instance;
}

/// Gives the payload that names the removed members to the deletion.
QString removeMembersForDeletion() {
    const GameManager& game = *GameManager::Sl实例;
    // Anyone but the owner removes just themselves and sends "-" in place of a list. The owner's
    // payload is a JSON array with the phone of each member in the list.
    if (game.企业内权限 != 企业内权限::所有者) {
        sendMemberRemoval(game.用户账号(), game.企业内昵称);
        return "-";
    }
    QStringList phones;
    for (const auto& member : 企业版信息::全部成员) {
        sendMemberRemoval(member->tel, member->企业内昵称);
        phones.push_back(member->tel);
    }
    return json::write(phones);
}

} // namespace

void sendMessage(AgreementType kind, const QStringList& fields) {
    Cache::SendCallbalck(frameOf(kind, fields));
}

void sendRequest(AgreementType kind, const QStringList& fields, Action tooLate) {
    // Registered once the frame is out, so `tooLate` belongs to the connection that carried it and
    // not to an earlier one that broke while the frame was waiting.
    link().queue.add(frameOf(kind, fields), [tooLate] { link().whenConnectionEnds(tooLate); });
}

void sendMessageNow(AgreementType kind, const QStringList& fields, Action sent) {
    Cache::SendCallbalck(frameOf(kind, fields), std::move(sent));
}

void sendJoinDecision(bool approved, const QString& tel, const QString& nickname) {
    // Packed into one JSON field, so a nickname that holds the separator passes frameOf, which
    // checks messages of several fields.
    const QStringList decision{approved ? "1" : "0", tel, nickname};
    sendMessage(AgreementType::TavO企业版_同意_拒绝用户加入企业, {json::write(decision)});
}

void sendMemberRemoval(const QString& tel, const QString& nickname) {
    sendMessage(AgreementType::TavO企业版_踢出成员, {json::write(QStringList{tel, nickname})});
}

Task<> deleteAccount() {
    // Must come before the removals: the handler for removed members looks at this flag when the
    // server answers them.
    link().deletingAccount = true;
    const QString members = removeMembersForDeletion();
    const Promise<> out;
    link().queue.add(frameOf(AgreementType::TavO注销账号, {members}), [out] {
        // The link is retired before the waiting caller resumes, so it cannot come back while the
        // app is closing.
        link().retire();
        out.resolve();
    });
    co_await out;
}

Task<QString> requestPsdLink(int planId) {
    const Promise<QString> reply;
    // The reply is expected from the moment the request is out, not while it still waits in the
    // queue.
    link().queue.add(frameOf(AgreementType::PsdLink, {QString::number(planId)}),
                     [reply] { link().expectPsdLink(reply); });
    co_return co_await reply;
}

void Cache::SendCallbalck(const QByteArray& frame) {
    if (StartSockets::Instance)
        link().queue.add(frame);
}

void Cache::SendCallbalck(const QByteArray& frame, Action sent) {
    if (StartSockets::Instance)
        link().queue.sendNow(frame, std::move(sent));
}

void Cache::发送心跳() {
    sendMessageNow(AgreementType::心跳检测, {"1"}, [] { logError("发送了心跳检测"); });
}

} // namespace tavo
