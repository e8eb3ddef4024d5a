/*
 * Builds and sends the messages that tell other devices of a change, and receives theirs. A
 * message is addressed from the member list in memory, then written as JSON into a refresh frame.
 * An incoming frame of that kind is parsed back into the same structure and applied by the refresh
 * handlers.
 */
#include "link/live_sync.h"

#include "data/enterprise.h"
#include "link/agreement.h"
#include "link/messages.h"
#include "link/payload.h"
#include "link/refresh_handlers.h"
#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/json/schema.h"
#include "platform/log.h"

namespace tavo {
namespace {

// A threshold of 0 takes in members of role 0 and up, 1 leaves role 0 out. If the member list has
// not been loaded, nobody is addressed.
QStringList phonesFromRole(int lowestRole) {
    QStringList phones;
    for (const auto& member : 企业版信息::全部成员) {
        if (member->企业权限 >= lowestRole)
            phones.push_back(member->tel);
    }
    return phones;
}

} // namespace

TAVO_JSON(企业版Socke通讯转发需求, 需要接收的用户, 发送者唯一码, 排除发送者)
TAVO_JSON(企业版Socket通讯内容Json, 转发人员, 分类, 关键信息)
TAVO_JSON(刷新个人修改信息_Json, 人员tel, 新昵称, 更新了头像)

企业版Socke通讯转发需求::企业版Socke通讯转发需求() : 发送者唯一码(deviceId()) {}

// The sender's own phone stays in the list; leaving the device out rests on the flag and the
// device id sent along.
void 企业版Socke通讯转发需求::所有人(bool 需要排除发送者) {
    需要接收的用户 = phonesFromRole(0);
    排除发送者 = 需要排除发送者;
}

void 企业版Socke通讯转发需求::管理员和群主(bool 需要排除发送者) {
    需要接收的用户 = phonesFromRole(1);
    排除发送者 = 需要排除发送者;
}

// Recipients are settled when the message is built, not when it is sent: one that waits in a queue
// misses members who join meanwhile.
企业版Socket通讯内容Json 企业版Socket通讯内容Json::toAll(企业版刷新分类 分类, QStringList 关键信息) {
    企业版Socket通讯内容Json body{{}, 分类, std::move(关键信息)};
    body.转发人员.所有人();
    return body;
}

企业版Socket通讯内容Json 企业版Socket通讯内容Json::toAdmins(企业版刷新分类 分类, QStringList 关键信息) {
    企业版Socket通讯内容Json body{{}, 分类, std::move(关键信息)};
    body.转发人员.管理员和群主();
    return body;
}

void 企业版Socket通讯内容Json::send() const {
    sendMessage(AgreementType::TavO企业版刷新信息, {json::write(*this)});
}

// The list sent also supplies the recipients, so a person already removed from it gets no copy.
void announceMembers() {
    企业版Socket通讯内容Json::toAll(企业版刷新分类::刷新人员信息, {"全部成员", json::write(企业版信息::全部成员)})
        .send();
}

void Agreement::TavO企业版刷新信息(const Frame& frame) {
    // A message that cannot be read or applied is logged with its text and dropped, without the
    // exception reaching the dispatcher.
    try {
        其他用户修改调用刷新功能::apply(*readRequired<企业版Socket通讯内容Json>(frame.text()));
    } catch (const std::exception& error) {
        logError("刷新信息错误：\n" + frame.text());
        logError(messageOf(error));
    }
}

} // namespace tavo
