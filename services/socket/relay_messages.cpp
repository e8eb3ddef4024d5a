/*
 * Passes live-sync and notice frames from one app to others of the same enterprise. relay settles
 * in what capacity the sender speaks (just removed, member or applicant), a check for that
 * capacity decides whether the body may pass, and deliver picks the receiving connections. The
 * body names the phones it wants to reach, but deliver narrows that list by the stored membership.
 * announceMembers takes the same last step with a body that the server builds itself.
 */
#include "services/member_list.h"
#include "services/record_text.h"
#include "services/socket/messages.h"
#include "services/store/store.h"

namespace tavo::services {

namespace {

constexpr int companyCategory = 1;
constexpr int peopleCategory = 2;
constexpr const char* allMembers = "全部成员";

/// What a live-sync body about people is about; empty for any other body.
QString peopleSubject(const QJsonObject& body) {
    // A missing key, a wrong type or a short array reads as 0 or an empty string here, so a
    // misshapen body matches no subject instead of throwing.
    return body[u"分类"].toInt() == peopleCategory ? body[u"关键信息"][0].toString() : QString();
}

QString peopleValue(const QJsonObject& body) {
    return body[u"关键信息"][1].toString();
}

bool applicantMaySend(const QString& phone, Kind kind, const QJsonObject& body) {
    if (kind == Kind::Notice)
        return body[u"通知"][u"类型"].toString() == "人员类";
    // An applicant may speak for its own phone alone: the account inside the application, or the
    // bare phone of a cancellation, must equal the login's.
    if (peopleSubject(body) == "申请成员")
        return parseObject(peopleValue(body)).value(u"申请账号").toString() == phone;
    return peopleSubject(body) == "取消申请成员" && peopleValue(body) == phone;
}

} // namespace

void Messages::relay(const Connection& sender, const Frame& frame) {
    const QJsonObject body = parseObject(frame.text());
    const Kind kind{frame.kind};
    const Login& login = sender.login;

    // Comes first because a removed member has no membership left to find; the enterprise is the
    // one remembered in login.ended. The one thing such a sender may still pass on this way is the
    // full member list.
    if (login.ended && kind == Kind::LiveSync && peopleSubject(body) == allMembers) {
        if (keepsRoles(login.ended->enterprise, peopleValue(body)))
            deliver(sender, frame, body, login.ended->enterprise, Role::Staff);
    } else if (const auto member = store_.enterprises.member(login.phone)) {
        if (kind == Kind::Notice || memberMaySend(*member, body))
            deliver(sender, frame, body, member->enterprise, Role::Staff);
    } else if (const QString appliedTo = store_.applications.addressee(login.phone); !appliedTo.isEmpty()) {
        if (applicantMaySend(login.phone, kind, body))
            deliver(sender, frame, body, appliedTo, Role::Administrator);
    }
}

// The apps believe what they are told about roles, so anyone but the owner may only repeat what is stored.
bool Messages::memberMaySend(const Member& member, const QJsonObject& body) const {
    // The order matters: the two subjects below are settled by comparison with the store, for
    // administrators too, before the general rule on categories applies.
    if (member.role == Role::Owner)
        return true;
    if (peopleSubject(body) == allMembers)
        return keepsRoles(member.enterprise, peopleValue(body));
    // If the store names B as material manager, a frame naming B passes and one naming C is
    // dropped. The change therefore has to be stored before it is announced.
    if (peopleSubject(body) == "设置为素材管理者")
        return peopleValue(body) == store_.enterprises.find(member.enterprise).value().materialManager;
    const int category = body[u"分类"].toInt();
    // Staff may send neither company nor people changes. A body without a category reads as 0 and
    // passes.
    return member.role == Role::Administrator || (category != companyCategory && category != peopleCategory);
}

bool Messages::keepsRoles(const QString& enterprise, const QString& memberList) const {
    for (const QJsonValue entry : parseArray(memberList)) {
        // A phone that is no member of this enterprise is skipped, so a list may still show
        // someone who has left. A member's role must match as a JSON number: one that is missing
        // or written as text fails the whole list.
        const auto member = store_.enterprises.member(enterprise, entry[u"tel"].toString());
        if (member && entry[u"企业权限"] != int(member->role))
            return false;
    }
    return true;
}

void Messages::deliver(const Connection& sender, const Frame& frame, const QJsonObject& body, const QString& enterprise,
                       Role lowest) {
    const QJsonArray phones = body[u"转发人员"][u"需要接收的用户"].toArray();
    const bool excludeSender = body[u"转发人员"][u"排除发送者"].toBool();
    for (Connection* connection : server_.connections()) {
        // Exclusion goes by device code and not by connection, so a second connection of the
        // sending device is left out as well.
        if (!phones.contains(connection->login.phone) ||
            (excludeSender && connection->device.code == sender.device.code))
            continue;
        // Being named in the body is not enough: the receiver must be logged in, belong to this
        // enterprise and hold at least the lowest role.
        const auto member = loggedInMember(*connection);
        if (member && member->enterprise == enterprise && member->role >= lowest)
            connection->send(frame);
    }
}

void Messages::announceMembers(const Connection& sender, const QString& enterprise) {
    QJsonArray phones;
    for (const Member& member : store_.enterprises.members(enterprise))
        phones << member.phone;
    // The body serves twice: as the text the apps receive, and as the object from which deliver
    // reads the receivers and the exclusion of the sender's device.
    const QJsonObject body{
        {"转发人员",
         QJsonObject{{"需要接收的用户", phones}, {"发送者唯一码", sender.device.code}, {"排除发送者", true}}},
        {"分类", peopleCategory},
        {"关键信息", QJsonArray{allMembers, memberListJson(store_.enterprises, enterprise)}}};
    deliver(sender, Frame::withText(qint32(Kind::LiveSync), jsonText(body)), body, enterprise, Role::Staff);
}

} // namespace tavo::services
