/*
 * Walks the socket protocol through login, registration, SMS codes, the device limit, shares and
 * malformed input. Peers send numbered frames and check the replies, while scripts and direct
 * store access set up or inspect the same data from the side. The steps inside a test build on
 * each other: codes get used up, devices take places, and a device whose login is ended from
 * elsewhere is told so by a frame of kind 3.
 */
#include "platform/files.h"
#include "services/services_fixture.h"

namespace tavo::test {
namespace {

using namespace services;
using testing::IsEmpty;
using Login = ServicesTest;

TEST_F(Login, GivesTheEnterpriseAndTheStorageKeysOnlyForTheRightPassword) {
    // One plan has 官隐 0 and the other 1; the login reply counts 1 plan, so one of them is left
    // out.
    servers.withStore([](Store& store) {
        store.catalogue.savePlan(R"({"id": 1, "官隐": 0})");
        store.catalogue.savePlan(R"({"id": 2, "官隐": 1})");
    });
    // Staff edit both before and after the administrator, and neither edit may show in the reply
    // below.
    logIn(staff).exchange(1006, {"员工改的", "", "", "", ""});
    logIn(admin).exchange(1006, {"新名字", "签名", "010", "地址", ""});
    logIn(otherStaff).exchange(1006, {"员工改的", "", "", "", ""});

    const Peer& peer = logIn(admin);
    const Endpoints& at = servers.endpoints();
    EXPECT_TRUE(peer.accepted);
    EXPECT_EQ(jsonText(peer.login),
              jsonText(QJsonObject{{"企业版", true},
                                   {"企业版账号", owner},
                                   {"公司名", "新名字"},
                                   {"错误提示", ""},
                                   {"Osss", QJsonArray{at.bucket, at.storageEndpoint, at.accessId, at.accessSecret}},
                                   {"基本信息", joinFields({"签名", "010", "地址"})},
                                   {"加入企业时间", "01/31/2024 09:05:00"},
                                   {"全部婚礼方案Count", 1},
                                   {"企业内昵称", "经理"},
                                   {"企业内权限", 1},
                                   {"企业素材管理员", owner}}));

    // A wrong password, an unknown phone and an account without an enterprise are refused alike:
    // no storage keys, an empty enterprise and the date 01/01/0001.
    for (const Peer* refused : {&logIn(admin, "d", "wrong"), &logIn("' OR 1=1 --"), &logIn(outsider)}) {
        EXPECT_FALSE(refused->accepted);
        EXPECT_FALSE(refused->login.contains("Osss"));
        EXPECT_EQ(refused->login["企业版账号"].toString(), "");
        EXPECT_EQ(refused->login["加入企业时间"].toString(), "01/01/0001 00:00:00");
    }
    EXPECT_EQ(logIn(outsider).login["错误提示"].toString(), noEnterpriseRefusal);
}

TEST_F(Login, AReconnectIsGreetedAndThenLoggedIn) {
    EXPECT_EQ(connect().hello("a"), Frame::withText(0, "[]"));
    servers.announceUpdate(2.5, "app.apk");
    Peer& peer = connect();
    // A greeting that carries credentials brings two frames, first the answer to the greeting and
    // then the login reply, so next must follow hello.
    EXPECT_EQ(column(peer.hello("a", joinFields({staff, password, "1.0"})).text(), "版本号"), QStringList{"2.5"});
    const Frame reply = peer.next();
    EXPECT_EQ(reply.kind, 1001);
    EXPECT_TRUE(reply.flag());
    EXPECT_EQ(column(script("QiYe/Checkforupdates", {{"软件", "Tavo_Android"}}), "下载地址"), QStringList{"app.apk"});
}

TEST_F(Login, RegisteringFoundsAnEnterpriseOnlyUnderATypedName) {
    Peer& peer = greeted();
    EXPECT_FALSE(peer.ask(-1000, {"注册", owner}).flag());
    // Both accounts are created, but the second company name founds nothing, so that login ends in
    // the no-enterprise refusal. The wrong code tried first must not use up the right one.
    for (const auto& [phone, company] : Fields{{"13900000001", "新店"}, {"13900000002", "Zorvek智能Korun"}}) {
        EXPECT_TRUE(peer.ask(-1000, {"注册", phone}).flag());
        const QString code = servers.lastSmsCode(phone);
        EXPECT_TRUE(readTextFile(folder.filePath("outbox/sms.txt")).endsWith(phone + " 注册 " + code + '\n'));
        EXPECT_FALSE(peer.ask(1002, {phone, password, company, "000000"}).flag());
        EXPECT_TRUE(peer.ask(1002, {phone, password, company, code}).flag());
    }
    const QJsonObject founder = logIn("13900000001").login;
    EXPECT_EQ(founder["企业内权限"], 2);
    EXPECT_EQ(founder["企业素材管理员"].toString(), "13900000001");
    EXPECT_EQ(logIn("13900000002").login["错误提示"].toString(), noEnterpriseRefusal);
}

TEST_F(Login, CodesExpireAllowFewTriesAndWorkOnce) {
    Peer& elsewhere = logIn(staff);
    Peer& peer = greeted();
    const auto request = [&] { return peer.ask(-1000, {"重置密码", staff}); };
    const auto reset = [&](const QString& code) { return peer.ask(1003, {staff, "new password", code}).flag(); };

    EXPECT_TRUE(request().flag());
    // While a code is valid, another request is refused with 未过期.
    const Frame again = request();
    EXPECT_FALSE(again.flag());
    EXPECT_TRUE(splitFields(again.textAfterFlag()).value(1).contains("未过期"));
    servers.expireSmsCodes();
    EXPECT_FALSE(reset(servers.lastSmsCode(staff)));

    EXPECT_TRUE(request().flag());
    // Five wrong tries use the code up, so even the right one is then refused.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(reset("000000"));
    EXPECT_FALSE(reset(servers.lastSmsCode(staff)));

    EXPECT_TRUE(request().flag());
    EXPECT_TRUE(reset(servers.lastSmsCode(staff)));
    EXPECT_FALSE(reset(servers.lastSmsCode(staff)));
    // The reset also ends the login on the other device.
    EXPECT_EQ(elsewhere.next().kind, 3);
    EXPECT_FALSE(logIn(staff).accepted);
    EXPECT_TRUE(logIn(staff, "d", "new password").accepted);
}

TEST_F(Login, AFourthDeviceFreesAPlaceAfterTheSmsCheck) {
    const auto devices = [&] { return column(script("qiye/ZhangHao/GetMyMobileDevice", {{"tel", staff}}), "唯一码"); };
    Peer& first = logIn(staff, "a");
    // The second b takes no new place, so a, b and c fill all three and d is the fourth.
    for (const char* device : {"b", "c", "b"})
        EXPECT_TRUE(logIn(staff, device).accepted);
    Peer& fourth = logIn(staff, "d");
    EXPECT_EQ(fourth.login["错误提示"].toString(), "设备数量已达上限");
    // A merely greeted connection gets no such code; the one just refused for its devices does.
    EXPECT_FALSE(greeted().ask(-1000, {"本地权限", staff}).flag());

    EXPECT_TRUE(fourth.ask(-1000, {"本地权限", staff}).flag());
    EXPECT_EQ(fourth.ask(1017, {"000000"}).text(), "false");
    // After a wrong code the removal is ignored, so a stays in the list.
    fourth.exchange(1012, {"a"});
    EXPECT_EQ(devices(), (QStringList{"a", "b", "c"}));

    EXPECT_EQ(fourth.ask(1017, {servers.lastSmsCode(staff)}).text(), "true");
    fourth.exchange(1012, {"a"});
    EXPECT_EQ(first.next().kind, 3);
    EXPECT_TRUE(fourth.ask(1001, {staff, password, "1.0"}).flag());

    // The check outlasts a reconnect, but not a restart of the app.
    Peer& reconnected = connect();
    reconnected.hello("d", joinFields({staff, password, "1.0"}));
    reconnected.exchange(1012, {"b"});
    logIn(staff, "d").exchange(1012, {"c"});
    // From b, c and d the reconnected peer could still remove b, while the fresh login could not
    // remove c.
    EXPECT_EQ(devices(), (QStringList{"c", "d"}));
}

TEST_F(Login, SharesNeedOneAndEveryPsdRequestIsAnswered) {
    servers.withStore([](Store& store) { store.catalogue.savePlan(R"({"id": 7})", "https://example.com/7?pwd=1"); });
    Peer& peer = logIn(staff);
    const QString id = peer.ask(1007, {"{}"}).text();
    EXPECT_EQ(id.size(), 32);
    EXPECT_NE(peer.ask(1008, {"{}"}).text(), id);

    Peer& guest = greeted();
    // Without a login a share gets no reply at all, while 1009 is answered either way: 8 is
    // unknown and 7 has its link.
    EXPECT_THAT(guest.exchange(1007, {"{}"}), IsEmpty());
    EXPECT_EQ(guest.ask(1009, {"8"}), Frame::withFlag(1009, false, ""));
    EXPECT_EQ(guest.ask(1009, {"7"}), Frame::withFlag(1009, true, "https://example.com/7?pwd=1"));
}

TEST_F(Login, AMalformedFrameCostsOnlyItsSenderTheConnection) {
    Peer& bystander = logIn(owner);
    const auto frame = [](qint32 kind, const char* text) { return Frame::withText(kind, text).encode(); };
    for (const QByteArray& bytes : {QByteArray(8, '\xFF'), QByteArray(8, '\x7F'), frame(1000, "{}"), frame(1002, "x"),
                                    frame(1011, "{"), frame(1014, "[]"), frame(1015, ""), frame(-1000, "")}) {
        // Each case needs a fresh login, since it ends the connection.
        Peer& peer = logIn(admin);
        peer.write(bytes);
        EXPECT_TRUE(peer.closed()) << bytes.toPercentEncoding().toStdString();
    }
    Peer& rude = connect();
    rude.send(1001, {owner, password});
    EXPECT_TRUE(rude.closed());

    // An unknown kind is passed over without a reply, and the next request shows that the
    // connection still works.
    EXPECT_THAT(bystander.exchange(4242, {"unknown"}), IsEmpty());
    EXPECT_EQ(bystander.ask(-1001, {"1"}).text(), "1");
}

} // namespace
} // namespace tavo::test
