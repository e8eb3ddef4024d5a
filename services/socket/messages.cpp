/*
 * Routes each incoming frame to the member function for its kind, once the connection has a device
 * code. A handler either throws, to reject a malformed frame, or returns, which leaves the sender
 * unanswered unless the handler sent something itself. Who the sender is comes from its
 * Connection, while membership is read from the store at the moment it is needed.
 */
#include "services/socket/messages.h"

#include "platform/error.h"
#include "services/record_text.h"
#include "services/store/store.h"

#include <QUuid>

namespace tavo::services {

void Messages::handle(Connection& sender, const Frame& frame) {
    const Kind kind{frame.kind};
    const QString text = frame.text();
    // Later steps tell devices apart by this code, as deliver does to leave out the sender, so no
    // other kind may run while it is empty.
    if (kind != Kind::Hello && sender.device.code.isEmpty())
        throw Error("no hello came first");

    switch (kind) {
    case Kind::Hello: return greet(sender, text);
    case Kind::Heartbeat: return sender.send(kind, "1");
    case Kind::Login: return logIn(sender, text);
    case Kind::SmsCode: return sendSmsCode(sender, text);
    case Kind::Register: return registerAccount(sender, text);
    case Kind::ResetPassword: return resetPassword(sender, text);
    case Kind::Verify: return verify(sender, text);
    case Kind::RemoveDevice: return removeDevice(sender, text);
    case Kind::DeleteAccount: return deleteAccount(sender);
    case Kind::CompanyInfo: return saveCompanyInfo(sender, text);
    case Kind::JoinDecision: return decideApplication(sender, text);
    case Kind::RemoveMember: return removeMember(sender, text);
    case Kind::LiveSync:
    case Kind::Notice: return relay(sender, frame);
    case Kind::Share:
    case Kind::PlanShare: return storeShare(sender, kind, text);
    case Kind::PsdLink: return sendPsdLink(sender, text);
    // These two kinds are accepted and ignored. A number that matches no case also leaves the
    // switch without a reply.
    case Kind::Greeting:
    case Kind::Kick: return;
    }
}

QStringList Messages::fieldsOf(const QString& text, int count) {
    const QStringList fields = splitFields(text);
    // Extra fields are kept, so a caller may index 0 to count - 1 but must not take the size for
    // exactly count.
    if (fields.size() < count)
        throw Error("too few fields");
    return fields;
}

std::optional<Member> Messages::loggedInMember(const Connection& connection) const {
    const Login& login = connection.login;
    // Looked up afresh on each call, so a member removed from the store loses access at the next
    // frame even if the connection stays open.
    return login.accepted && !login.ended ? store_.enterprises.member(login.phone) : std::nullopt;
}

void Messages::storeShare(Connection& sender, Kind kind, const QString& json) {
    // The parsed object is dropped, because the text is stored as it came; the call serves to
    // reject malformed text before anything is written.
    parseObject(json);
    const auto member = loggedInMember(sender);
    if (!member)
        return;
    // The id becomes a mini program's scene value, which holds 32 characters.
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    store_.records.create(RecordKind::SharedContent, member->enterprise, {id, json, member->phone});
    sender.send(kind, id);
}

// The reply names no plan, so every request gets one: the app pairs them by their order.
void Messages::sendPsdLink(Connection& sender, const QString& planId) {
    bool isNumber = false;
    const int id = planId.toInt(&isNumber);
    // Text that is no number and a plan without a link both end as an empty link, and so get a
    // negative reply instead of silence.
    const QString link = isNumber ? store_.catalogue.psdLink(id) : QString();
    sender.reply(Kind::PsdLink, !link.isEmpty(), link);
}

} // namespace tavo::services
