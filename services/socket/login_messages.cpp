/*
 * Takes a connection from its hello to an accepted login. `greet` stores the device, which `logIn`
 * needs for binding, and on a reconnect passes the enclosed login on as if it had come in its own
 * frame. `admit` decides how far the login gets, and `loginRecord` describes the result to the
 * app, refused or not.
 */
#include "platform/error.h"
#include "services/record_text.h"
#include "services/socket/messages.h"
#include "services/store/store.h"

namespace tavo::services {

void Messages::greet(Connection& sender, const QString& hello) {
    const QJsonObject fields = parseObject(hello);
    const Device device{.code = fields[u"设备唯一码"].toString(),
                        .name = fields[u"设备昵称"].toString(),
                        .model = fields[u"硬件名"].toString(),
                        .type = fields[u"客户端类型"].toInt()};
    // Thrown before the connection is changed, so a bad hello leaves its device and login as they
    // were.
    if (device.code.isEmpty())
        throw Error("the hello names no device");
    sender.device = device;
    sender.login = {};
    sender.send(Kind::Greeting, jsonText(store_.catalogue.updates()));

    if (fields[u"重连"].toBool())
        logIn(sender, fields[u"重连参数"].toString());
    else
        std::erase_if(verified_, [&](const auto& entry) { return entry.first == device.code; });
}

void Messages::logIn(Connection& sender, const QString& text) {
    const QStringList fields = splitFields(text);
    // `value` gives empty text for a field that is not there, so a short frame is judged like any
    // other login. The push id is the optional fourth field.
    const QString refusal = admit(sender, fields.value(0), fields.value(1));
    if (auto member = sender.login.accepted ? store_.enterprises.member(sender.login.phone) : std::nullopt) {
        member->lastLogin = currentTime();
        store_.enterprises.saveMember(*member);
        if (fields.size() > 3)
            store_.accounts.setPushId(member->phone, sender.device.code, fields[3]);
    }
    QJsonObject record = loginRecord(sender.login);
    record[u"错误提示"] = refusal;
    sender.reply(Kind::Login, sender.login.accepted, jsonText(record));
}

/// Takes the login as far as it goes, and gives the reason if that is not all the way.
QString Messages::admit(Connection& sender, const QString& phone, const QString& password) {
    // Each step leaves its mark before the next can refuse. After a full device list or a missing
    // enterprise, `phone` is set while `accepted` stays false, and that is enough to ask for a
    // verification code.
    sender.login = {};
    if (!store_.accounts.passwordMatches(phone, password))
        return "账号或密码错误";
    sender.login.phone = phone;
    // Binding comes before the enterprise check, so a person without an enterprise still has this
    // device bound.
    if (!store_.accounts.bindDevice(phone, sender.device))
        return "设备数量已达上限";
    const auto member = store_.enterprises.member(phone);
    const auto enterprise = member ? store_.enterprises.find(member->enterprise) : std::nullopt;
    if (!enterprise || !enterprise->usable)
        return noEnterpriseRefusal;
    sender.login.accepted = true;
    return {};
}

QJsonObject Messages::loginRecord(const Login& login) const {
    // A refused login may have no phone, member or enterprise. Blank ones stand in, so the basic
    // keys are present in either case.
    const Member member = store_.enterprises.member(login.phone).value_or(Member{});
    const Enterprise enterprise = store_.enterprises.find(member.enterprise).value_or(Enterprise{});
    QJsonObject record{{"企业版", login.accepted},
                       {"企业版账号", enterprise.account},
                       {"公司名", enterprise.name},
                       {"企业内昵称", member.nickname},
                       {"企业内权限", int(member.role)},
                       {"加入企业时间", recordTime(member.joined)},
                       {"全部婚礼方案Count", store_.catalogue.shownPlanCount()}};
    // The bucket's secrets go only to an accepted login.
    if (login.accepted) {
        record[u"Osss"] =
            QJsonArray{endpoints_.bucket, endpoints_.storageEndpoint, endpoints_.accessId, endpoints_.accessSecret};
        record[u"基本信息"] = joinFields({enterprise.signature, enterprise.phone, enterprise.address});
        record[u"企业素材管理员"] = enterprise.materialManager;
    }
    return record;
}

} // namespace tavo::services
