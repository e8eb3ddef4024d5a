/*
 * Handles what a member does to an enterprise: editing its details, deciding on applicants and
 * removing members. The sender's role is looked up in the store for each frame. Every removal runs
 * through `endMembership`, which updates the store, tells the others and marks their logins as
 * ended. `removeMember` relies on that mark to answer the frames that still follow.
 */
#include "platform/error.h"
#include "services/record_text.h"
#include "services/socket/messages.h"
#include "services/store/store.h"

namespace tavo::services {

namespace {

QStringList textsOf(const QString& json, int count) {
    const QJsonArray list = parseArray(json);
    // The count is a minimum that makes the callers' indexing valid. For a count of 2, ["1"]
    // throws while three texts pass. An entry that is not a string becomes an empty text.
    if (list.size() < count)
        throw Error("too few texts");
    QStringList texts;
    for (const QJsonValue text : list)
        texts << text.toString();
    return texts;
}

QString outcome(bool approved, const QString& message, const QString& applicant) {
    return jsonText(QJsonObject{{"Item1", approved}, {"Item2", message}, {"Item3", applicant}});
}

QString removalOf(const Member& member) {
    return jsonText(QJsonArray{member.phone, member.nickname});
}

} // namespace

void Messages::saveCompanyInfo(Connection& sender, const QString& text) {
    const QStringList fields = fieldsOf(text, 4);
    const auto member = loggedInMember(sender);
    if (!member || member->role == Role::Staff)
        return;
    // Starts from the stored enterprise, so whatever the frame does not carry, such as the
    // material manager, is kept.
    Enterprise enterprise = store_.enterprises.find(member->enterprise).value();
    enterprise.name = fields[0];
    enterprise.signature = fields[1];
    enterprise.phone = fields[2];
    enterprise.address = fields[3];
    store_.enterprises.update(enterprise);
}

void Messages::decideApplication(Connection& sender, const QString& json) {
    const QStringList texts = textsOf(json, 2);
    const bool approved = texts[0] == "1";
    const QString& phone = texts[1];
    const auto approver = loggedInMember(sender);
    if (!approver || approver->role == Role::Staff)
        return;

    const QString& enterprise = approver->enterprise;
    auto application = store_.applications.of(phone);
    // Withdrawn or decided meanwhile: a refusal takes the stale row off the approver's list.
    if (!application || application->enterprise != enterprise || application->refused)
        return sender.send(Kind::JoinDecision, outcome(false, enterprise, phone));

    if (approved) {
        // The applicant becomes a member and the application disappears in one transaction, so
        // nobody is left as both or neither.
        store_.database.transaction([&] {
            const QDateTime now = currentTime();
            store_.enterprises.saveMember({enterprise, phone, application->nickname, Role::Staff, now, now});
            store_.enterprises.forgetDeparted(enterprise, phone);
            store_.applications.remove(phone);
        });
    } else {
        // The refused application is kept with its mark, so a second decision on it ends in the
        // branch above.
        application->refused = true;
        store_.applications.save(*application);
    }

    // The middle text depends on the outcome: a sentence naming the new member after an approval,
    // the enterprise's account after a refusal.
    const QString decision = outcome(approved, approved ? application->nickname + "已加入企业" : enterprise, phone);
    sender.send(Kind::JoinDecision, decision);
    for (Connection* applicant : server_.connectionsOf(phone))
        applicant->send(Kind::JoinDecision, decision);
    if (approved)
        announceMembers(sender, enterprise);
}

void Messages::removeMember(Connection& sender, const QString& json) {
    const QString phone = textsOf(json, 1).first();
    const Login& login = sender.login;
    // An app whose login was refused is still on its login pages, where an echo would end in the offline alert.
    const auto echo = [&] {
        if (login.accepted)
            sender.send(Kind::RemoveMember, json);
    };

    // A dissolving owner names every member, though the owner's own removal has ended all memberships already.
    if (login.ended) {
        // After dissolving, the owner gets an echo for each member named. Anyone else gets one
        // only for their own removal.
        if (login.ended->role == Role::Owner || phone == login.phone)
            echo();
        return;
    }

    const auto remover = store_.enterprises.member(login.phone);
    // Searched within the remover's own enterprise, so a phone that belongs to another one finds
    // nobody.
    const auto member = remover ? store_.enterprises.member(remover->enterprise, phone) : std::nullopt;
    // Removing oneself is open to every role. Removing someone else takes a higher role than
    // theirs, so equals cannot remove each other.
    if (!member || (phone != remover->phone && remover->role <= member->role))
        return;
    // Ends the membership but leaves `accepted` set, so the echo after it still goes out.
    endMembership(sender, *member);
    echo();
}

/// The owner's takes the whole enterprise with it. Those who lose theirs are told, except for `sender`.
void Messages::endMembership(const Connection& sender, const Member& member) {
    QList<Member> leaving{member};
    if (member.role == Role::Owner) {
        // Read before `dissolve`, after which there would be no members left to tell.
        leaving = store_.enterprises.members(member.enterprise);
        store_.enterprises.dissolve(member.enterprise);
    } else {
        store_.enterprises.removeMember(member);
    }

    for (const Member& former : leaving) {
        for (Connection* connection : server_.connectionsOf(former.phone)) {
            if (connection != &sender && connection->login.accepted && !connection->login.ended)
                connection->send(Kind::RemoveMember, removalOf(former));
            // Set for the sender as well, although it is not told here. Its next removal frames
            // depend on the mark.
            connection->login.ended = former;
        }
    }
}

} // namespace tavo::services
