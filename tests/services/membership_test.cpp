/*
 * Checks who hears whom, and who may change what, in an enterprise. Small builders make the frames
 * a client would send; say sends one and returns what comes back to the sender, and reaches tells
 * whether it got to another peer unchanged. The stored roles decide most outcomes: 2 for the
 * owner, 1 for an administrator, 0 for staff, while the outsider has no enterprise and the rival
 * is in another. Draining a peer empties it, so the order of the checks matters.
 */
#include "services/services_fixture.h"

namespace tavo::test {
namespace {

using namespace services;
using testing::ElementsAre;
using testing::IsEmpty;

QString list(const QStringList& texts) {
    return jsonText(QJsonArray::fromStringList(texts));
}

// Names people outside the enterprise too, so it is the server that has to filter.
QJsonObject toEveryone(bool excludeSender = true) {
    return {{"需要接收的用户", QJsonArray{owner, admin, staff, otherStaff, outsider, rival}},
            {"排除发送者", excludeSender}};
}

Frame liveSync(int category, const QStringList& texts, bool excludeSender = true) {
    return Frame::withText(1011, jsonText(QJsonObject{{"转发人员", toEveryone(excludeSender)},
                                                      {"分类", category},
                                                      {"关键信息", QJsonArray::fromStringList(texts)}}));
}

// The list travels as JSON text inside the JSON frame and claims a role, which may differ from the
// stored one.
Frame memberList(const QString& phone, int role) {
    return liveSync(2, {"全部成员", jsonText(QJsonArray{QJsonObject{{"tel", phone}, {"企业权限", role}}})});
}

Frame notice(const QString& type) {
    return Frame::withText(1013,
                           jsonText(QJsonObject{{"转发人员", toEveryone()}, {"通知", QJsonObject{{"类型", type}}}}));
}

Frame removal(const QString& phone, const QString& nickname = "") {
    return Frame::withText(1015, list({phone, nickname}));
}

QList<Frame> say(Peer& sender, const Frame& frame) {
    sender.write(frame.encode());
    return sender.drain();
}

// Holds just when the receiver got this one frame, unchanged. Anything left over from before also
// makes it false, so drain the receiver first or a negative check proves nothing.
bool reaches(Peer& sender, const Frame& frame, Peer& receiver) {
    say(sender, frame);
    return receiver.drain() == QList{frame};
}

// Adds the scripts through which the outsider applies, looks the application up and withdraws it;
// their replies are fields joined by semicolons.
class Membership : public ServicesTest {
protected:
    QString apply(const QString& name = "新人", const QString& enterprise = owner) {
        return script("qiye/ManagePeople/ApplyJoinEnterprise",
                      {{"本人tel", outsider}, {"昵称", name}, {"企业tel", enterprise}});
    }
    QString application() { return script("qiye/ManagePeople/IsHaveApplicationlist", {{"本人tel", outsider}}); }
    QString withdraw() { return script("qiye/ManagePeople/CancelJoinRequest", {{"本人tel", outsider}}); }
    QString people(const QByteArray& name) { return script("QiYe/ManagePeople/" + name, {{"企业tel", owner}}); }
};

TEST_F(Membership, RelaysStayInTheEnterpriseAndSkipOnlyTheSendingDevice) {
    // Phone and tablet share one account, so the tablet's copy shows that the exclusion goes by
    // device.
    Peer &sender = logIn(staff, "phone"), &tablet = logIn(staff, "tablet"), &boss = logIn(owner);
    Peer &stranger = logIn(rival), &refused = logIn(outsider);
    for (const Frame& frame : {liveSync(1000, {"{}"}), notice("订单类")}) {
        EXPECT_THAT(say(sender, frame), IsEmpty());
        EXPECT_THAT(tablet.drain(), ElementsAre(frame));
        EXPECT_THAT(boss.drain(), ElementsAre(frame));
        EXPECT_THAT(stranger.drain(), IsEmpty());
        EXPECT_THAT(refused.drain(), IsEmpty());
        for (Peer* foreign : {&stranger, &refused, &greeted()})
            EXPECT_FALSE(reaches(*foreign, frame, boss));
    }
    const Frame forAll = liveSync(5, {}, false);
    EXPECT_THAT(say(sender, forAll), ElementsAre(forAll));
    // Clears the boss's copy of forAll, which would otherwise make the next check pass on its own.
    boss.drain();
    EXPECT_FALSE(reaches(
        sender,
        Frame::withText(1011, jsonText(QJsonObject{{"转发人员", QJsonObject{{"需要接收的用户", QJsonArray{admin}}}}})),
        boss));
}

TEST_F(Membership, OnlyTheOwnerChangesRoles) {
    Peer &boss = logIn(owner), &manager = logIn(admin), &clerk = logIn(staff), &witness = logIn(otherStaff);
    // A claim is relayed if it agrees with the stored state, as for the admin at 1, or comes from
    // the owner. The clerk's own promotion and the owner's demotion are dropped.
    EXPECT_FALSE(reaches(clerk, memberList(staff, 1), witness));
    EXPECT_FALSE(reaches(manager, memberList(owner, 0), witness));
    EXPECT_FALSE(reaches(manager, liveSync(2, {"设置为素材管理者", admin}), witness));
    EXPECT_TRUE(reaches(manager, liveSync(2, {"设置为素材管理者", owner}), witness));
    EXPECT_TRUE(reaches(clerk, memberList(admin, 1), witness));
    EXPECT_TRUE(reaches(boss, memberList(staff, 1), witness));

    const auto setRole = [&](const QString& by, const QString& typed, const QString& member, const QString& level) {
        return script("QiYe/ManagePeople/SeMmemberLevel", {{"企业tel", owner},
                                                           {"当前登录账号", by},
                                                           {"登录账号的密码", typed},
                                                           {"成员tel", member},
                                                           {"等级", level}})
            .contains("成功");
    };
    // Each refusal has its own cause: not the owner, not in the enterprise, a wrong password, a
    // level that cannot be given, and the owner as the target.
    EXPECT_FALSE(setRole(admin, password, staff, "1"));
    EXPECT_FALSE(setRole(rival, password, staff, "1"));
    EXPECT_FALSE(setRole(owner, "wrong", staff, "1"));
    EXPECT_FALSE(setRole(owner, password, staff, "2"));
    EXPECT_FALSE(setRole(owner, password, owner, "0"));
    EXPECT_TRUE(setRole(owner, password, otherStaff, "1"));
    // Only otherStaff was promoted by script. The owner's relayed list naming staff as 1 did not
    // change the stored role, or there would be a third 1.
    EXPECT_EQ(column(people("AllMembers"), "企业权限"), (QStringList{"2", "1", "1", "0"}));
}

TEST_F(Membership, AnApplicantSpeaksToTheAdministratorsEvenJustAfterWithdrawing) {
    Peer &applicant = logIn(outsider), &manager = logIn(admin), &clerk = logIn(staff);
    // The nickname itself contains 成功, so a refusal that repeated it would look like a success.
    EXPECT_FALSE(apply("申请成功", staff).contains("成功"));
    // A semicolon in the nickname would break up the fields of the replies below.
    EXPECT_FALSE(apply("a;b").contains("成功"));
    EXPECT_EQ(apply(), "申请成功;1");
    EXPECT_EQ(application(), "已在申请列表;" + owner + ";新人;0");
    EXPECT_EQ(column(people("GetApplicant"), "申请账号"), QStringList{outsider});
    EXPECT_TRUE(reaches(applicant, liveSync(2, {"申请成员", jsonText(QJsonObject{{"申请账号", outsider}})}), manager));
    EXPECT_FALSE(reaches(applicant, liveSync(1012, {"档期", "ABC123"}), manager));
    EXPECT_FALSE(reaches(applicant, notice("订单类"), manager));

    EXPECT_EQ(withdraw(), "已删除;新人;2");
    // The application is already gone, but the applicant must still be able to tell the
    // administrators that it was withdrawn.
    EXPECT_TRUE(reaches(applicant, notice("人员类"), manager));
    EXPECT_TRUE(reaches(applicant, liveSync(2, {"取消申请成员", outsider}), manager));
    EXPECT_THAT(clerk.drain(), IsEmpty());
    EXPECT_EQ(people("GetApplicant"), "[]");
    EXPECT_EQ(column(script("QiYe/Notice/GetAllNotice", {{"企业tel", owner}}), "标题"),
              (QStringList{"成员申请加入", "成员取消申请"}));

    // A late approval of a withdrawn application adds nobody.
    say(manager, Frame::withText(1014, list({"1", outsider, "新人"})));
    EXPECT_FALSE(members().contains(outsider));
}

TEST_F(Membership, ADecisionGoesToApproverAndApplicantAndTheNewListToTheRest) {
    Peer &applicant = logIn(outsider), &manager = logIn(admin), &clerk = logIn(staff);
    const QString approval = list({"1", outsider, "新人"});
    apply();
    // Neither staff nor someone from another enterprise can decide, so the applicant hears
    // nothing.
    clerk.exchange(1014, {approval});
    logIn(rival).exchange(1014, {approval});
    EXPECT_THAT(applicant.drain(), IsEmpty());

    const Frame refusal = manager.ask(1014, {list({"0", outsider, "新人"})});
    EXPECT_EQ(parseObject(refusal.text()), (QJsonObject{{"Item1", false}, {"Item2", owner}, {"Item3", outsider}}));
    EXPECT_THAT(applicant.drain(), ElementsAre(refusal));
    // A refused application stays on record, ending in 1 where a pending one ends in 0, until it
    // is withdrawn.
    EXPECT_TRUE(application().endsWith(";1"));
    EXPECT_EQ(withdraw(), "已删除;新人;0");

    apply();
    const Frame welcome = manager.ask(1014, {approval});
    EXPECT_EQ(parseObject(welcome.text()).value("Item1"), true);
    EXPECT_THAT(applicant.drain(), ElementsAre(welcome));
    // The approver gets the decision alone; the new member list goes to the clerk.
    EXPECT_THAT(manager.drain(), IsEmpty());
    const auto told = clerk.drain();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(parseObject(told[0].text()).value("关键信息"), (QJsonArray{"全部成员", people("AllMembers")}));
    EXPECT_TRUE(applicant.ask(1001, {outsider, password, "1.0"}).flag());
    EXPECT_FALSE(application().contains("已在申请列表"));
}

TEST_F(Membership, RemovalNeedsAHigherRoleAndReachesOnlyTheTwoConcerned) {
    Peer &boss = logIn(owner), &manager = logIn(admin), &clerk = logIn(staff);
    // Makes the person about to be removed the material manager, so that the role has to fall back
    // to the owner below.
    script("QiYe/ManagePeople/SuCaiEdito", {{"企业tel", owner}, {"转移tel", staff}});
    EXPECT_EQ(logIn(otherStaff).login["企业素材管理员"].toString(), staff);
    EXPECT_THAT(say(clerk, removal(otherStaff)), IsEmpty());
    EXPECT_THAT(say(manager, removal(owner)), IsEmpty());
    EXPECT_THAT(say(logIn(rival), removal(staff)), IsEmpty());
    EXPECT_EQ(members().size(), 4);

    EXPECT_THAT(say(manager, removal(staff, "甲")), ElementsAre(removal(staff, "甲")));
    EXPECT_THAT(clerk.drain(), ElementsAre(removal(staff, "甲")));
    EXPECT_THAT(boss.drain(), IsEmpty());
    // The removed clerk can still pass on a correct member list, while ordinary syncs no longer
    // flow either way.
    EXPECT_TRUE(reaches(clerk, memberList(admin, 1), boss));
    EXPECT_FALSE(reaches(clerk, liveSync(1000, {"{}"}), boss));
    EXPECT_FALSE(reaches(boss, liveSync(1000, {"{}"}), clerk));

    EXPECT_EQ(script("qiye/ManagePeople/haizaiqiye", {{"企业tel", owner}, {"账号", staff}, {"唯一码", "d"}}), "false");
    EXPECT_EQ(logIn(otherStaff).login["企业素材管理员"].toString(), owner);
    EXPECT_EQ(column(people("AllyiLizhi"), "离职时的昵称"), QStringList{"甲"});
    script("QiYe/ManagePeople/yiLizhiisOK", {{"企业tel", owner}, {"离职账号", staff}});
    EXPECT_EQ(people("AllyiLizhi"), "[]");
}

TEST_F(Membership, AMemberLeavesAndDeletesItsAccount) {
    Peer &clerk = logIn(staff), &boss = logIn(owner);
    EXPECT_THAT(say(clerk, removal(staff)), ElementsAre(removal(staff)));
    clerk.send(1016, {"-"});
    EXPECT_TRUE(reaches(clerk, memberList(admin, 1), boss));
    EXPECT_EQ(logIn(staff).login["错误提示"].toString(), "账号或密码错误");
}

TEST_F(Membership, TheOwnersDeletionDissolvesTheEnterpriseButSparesTheOtherAccounts) {
    Peer &boss = logIn(owner), &clerk = logIn(staff);
    script("QiYe/Save/change/xiugaidangqi", {{"tel", owner}, {"唯一码", "A"}, {"json", "{}"}});
    // Taken before the removals, because the last frame still has to name everybody.
    const QStringList everyone = members();
    for (const QString& phone : everyone)
        EXPECT_THAT(say(boss, removal(phone)), ElementsAre(removal(phone)));
    boss.exchange(1016, {list(everyone)});

    // The clerk is told exactly once, with the nickname filled in although the owner's frames left
    // it empty.
    EXPECT_THAT(clerk.drain(), ElementsAre(removal(staff, "甲")));
    EXPECT_THAT(members(), IsEmpty());
    EXPECT_EQ(script("QiYe/Save/Get_zongdangqi", {{"tel", owner}}), "[]");
    EXPECT_EQ(logIn(owner).login["错误提示"].toString(), "账号或密码错误");
    // The owner's list named this account too, yet it survives: the refusal is for the missing
    // enterprise, not for the password.
    EXPECT_EQ(logIn(staff).login["错误提示"].toString(), noEnterpriseRefusal);
}

TEST_F(Membership, AnUnusableEnterpriseIsLeftOrDissolvedWithoutAnEcho) {
    servers.setEnterpriseUsable(owner, false);
    Peer &clerk = logIn(staff), &boss = logIn(owner);
    EXPECT_EQ(clerk.login["错误提示"].toString(), noEnterpriseRefusal);
    EXPECT_EQ(clerk.login["企业版账号"].toString(), owner);
    // No echo comes, but the removal counts: four members become three, and the owner's own
    // removal then empties the list.
    EXPECT_THAT(say(clerk, removal(staff)), IsEmpty());
    EXPECT_EQ(members().size(), 3);
    EXPECT_THAT(say(boss, removal(owner)), IsEmpty());
    EXPECT_THAT(members(), IsEmpty());
}

} // namespace
} // namespace tavo::test
