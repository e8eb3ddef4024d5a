/*
 * Puts a device into a known state, either by setting the app's data directly or by a real login
 * at the local server. `logIn` connects, sends the login message, lets `actAs` fill in the members
 * and then clears what was recorded, so a test sees only its own effects. `sent` and `announced`
 * flush first, because messages travel in the background.
 */
#include "core_fixture.h"

#include "link/messages.h"
#include "platform/json/json.h"
#include "platform/secrets.h"
#include "platform/settings.h"
#include "platform/version.h"

namespace tavo::test {

void DeviceTest::actAs(const demo::Account& account) {
    game.Cfg.本机默认登录的TEL = account.phone;
    game.企业内昵称 = account.nickname;
    game.企业版所属账号 = game.素材管理员 = demo::owner.phone;
    screens().已成功登录 = true;
    shown.loginPageExists = false;

    企业版信息::全部成员.clear();
    // The role counts down with the members: owner 2, administrator 1, staff 0. The check inside
    // must come before the decrement in the last line of the loop.
    for (int role = 2; const demo::Account& member : {demo::owner, demo::administrator, demo::staff}) {
        if (game.用户账号() == member.phone)
            game.企业内权限 = 企业内权限(role);
        企业版信息::全部成员.push_back(std::make_shared<tavoname>(tavoname{member.phone, member.nickname, role--, {}}));
    }
}

CoreTest::CoreTest() : server(folder.path(), seeded(services::Seed::Accounts)) {
    settings() = loadSettings(server.settingsPath());
}

void CoreTest::connect() {
    link.连接服务器();
    ASSERT_TRUE(eventually([this] { return shown.calls.contains("初始化"); }));
}

void CoreTest::logIn(const demo::Account& account) {
    connect();
    game.Cfg.本机默认登录的TEL = account.phone;
    finish(secrets::write(account.phone, password));
    sendMessage(AgreementType::TavOLogin, {account.phone, password, appVersion()});
    ASSERT_TRUE(eventually([] { return screens().已成功登录; }));
    actAs(account);
    // The folders are named after the enterprise account, which `actAs` has just set.
    game.Cfg.设置目录();
    shown.calls.clear();
    shown.overlayTexts.clear();
    server.forgetReceived();
}

void CoreTest::flush() {
    // Frames of one connection arrive in order, so once a new heartbeat is counted, everything
    // queued before it has arrived too. The count is taken before sending, since earlier
    // heartbeats may be among the frames.
    const auto beats = [this] { return server.frames(qint32(AgreementType::心跳检测)).size(); };
    const auto before = beats();
    sendMessage(AgreementType::心跳检测, {"1"});
    ASSERT_TRUE(eventually([&] { return beats() > before; }));
}

QStringList CoreTest::sent(AgreementType kind) {
    // Without a connection the heartbeat would never arrive and the flush would fail, so the
    // frames received so far are used as they are.
    if (link.connected() && !link.重连中())
        flush();
    QStringList texts;
    for (const Frame& frame : server.frames(qint32(kind)))
        texts << frame.text();
    return texts;
}

std::vector<企业版Socket通讯内容Json> CoreTest::announced() {
    std::vector<企业版Socket通讯内容Json> bodies;
    for (const QString& text : sent(AgreementType::TavO企业版刷新信息))
        bodies.push_back(json::read<企业版Socket通讯内容Json>(text));
    return bodies;
}

} // namespace tavo::test
