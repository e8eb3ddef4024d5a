#include "core_fixture.h"
#include "data/notice.h"
#include "link/agreement.h"
#include "link/login_reply.h"
#include "link/media_transfer.h"
#include "link/messages.h"
#include "link/notices.h"
#include "peer.h"
#include "platform/callback_registry.h"
#include "platform/json/json.h"
#include "platform/secrets.h"

namespace tavo::test {
namespace {

using testing::ElementsAre;
using Login = CoreTest;
using Membership = CoreTest;
using Replies = DeviceTest;
using Notices = CoreTest;

void receive(AgreementType kind, const QString& text) {
    Agreement::任务类型解析(Frame::withText(qint32(kind), text));
}

TEST_F(Login, FillsTheSessionAndOffersAnUpdateOnlyAfterwards) {
    server.announceUpdate(99, "update.apk");
    connect();
    pass(5s);
    EXPECT_THAT(shown.calls, ElementsAre("初始化"));

    sendMessage(AgreementType::TavOLogin, {demo::administrator.phone, password, "1.0"});
    ASSERT_TRUE(eventually([this] { return shown.calls.size() == 3; }));
    EXPECT_THAT(shown.calls, ElementsAre("初始化", "登录成功", "执行软件更新"));
    EXPECT_EQ(game.企业版所属账号, demo::owner.phone);
    EXPECT_EQ(game.素材管理员, demo::owner.phone);
    EXPECT_EQ(game.企业内昵称, demo::administrator.nickname);
    EXPECT_EQ(game.企业内权限, 企业内权限::管理员);
    EXPECT_EQ(game.Cfg.公司名称, demo::company);
    EXPECT_EQ(文件网络传输::bucketName, server.endpoints().bucket);
    EXPECT_TRUE(文件网络传输::client);
}

TEST_F(Login, ARefusalForgetsThePasswordUnlessOnlyTheEnterpriseIsMissing) {
    const auto attempt = [this](const QString& phone, const QString& typed, const QString& lastCall) {
        shown.calls.clear();
        game.Cfg.本机默认登录的TEL = phone;
        finish(secrets::write(phone, typed));
        sendMessage(AgreementType::TavOLogin, {phone, typed, "1.0"});
        EXPECT_TRUE(eventually([&] { return shown.calls.contains(lastCall); }));
        return !finish(secrets::read(phone)).isNull();
    };
    connect();

    EXPECT_FALSE(attempt(demo::owner.phone, "wrong-secret", "初始化"));
    EXPECT_THAT(shown.calls, ElementsAre("Set提示文字 账号或密码错误", "show", "初始化"));
    EXPECT_FALSE(logged("wrong-secret"));

    EXPECT_TRUE(attempt(demo::outsider.phone, password, "openCreateOrJoin"));
    EXPECT_FALSE(shown.calls.contains("show"));

    for (const char* device : {"a", "b", "c"})
        const Peer other(demo::owner.phone, password, device);
    EXPECT_FALSE(attempt(demo::owner.phone, password, "初始化"));
    EXPECT_TRUE(shown.calls.contains("Open设备管理"));
    EXPECT_FALSE(screens().已成功登录);
}

TEST_F(Login, RepliesThatNobodyAskedForAreIgnored) {
    logIn(demo::owner);
    for (const bool success : {true, false}) {
        登录数据管理Json reply{.企业版账号 = "../other", .Osss = {"b", "e", "i", "s"}, .错误提示 = "账号或密码错误"};
        Agreement::任务类型解析(Frame::withFlag(qint32(AgreementType::TavOLogin), success, json::write(reply)));
    }
    EXPECT_EQ(game.企业版所属账号, demo::owner.phone);
    EXPECT_FALSE(finish(secrets::read(demo::owner.phone)).isNull());
    EXPECT_TRUE(shown.calls.empty());
    EXPECT_TRUE(screens().已成功登录);
}

TEST_F(Replies, ReachTheirCallbacks) {
    receive(AgreementType::TavO单方案分享, "id");
    EXPECT_TRUE(logged("没有找到 单方案分享  的回调方法！"));

    std::vector<bool> checks;
    s字符串回调调用字典::添加方法<bool>("TavO获取权限验证", [&](bool passed) { checks.push_back(passed); });
    for (const char* text : {"True", "yes", "false"})
        receive(AgreementType::TavO获取权限验证, text);
    EXPECT_THAT(checks, ElementsAre(true, false, false));

    using CodeReply = std::pair<bool, QString>;
    std::vector<CodeReply> codes;
    s字符串回调调用字典::添加方法<CodeReply>("验证码回调", [&](const CodeReply& reply) { codes.push_back(reply); });
    Agreement::任务类型解析(Frame::withFlag(-1000, true, joinFields({"注册", "已发送"})));
    Agreement::任务类型解析(Frame::withFlag(-1000, false, "one field"));
    EXPECT_THAT(codes, ElementsAre(CodeReply(true, "已发送"), CodeReply(false, "")));
}

TEST_F(Replies, AJoinOutcomeMovesTheApplicant) {
    actAs();
    企业版信息::申请成员 = json::read<List<企业版申请加入列表>>("[{'申请账号':'1','昵称':'甲'},{'申请账号':'2'}]");
    企业版信息::已离职未交接 = json::read<List<已离职未转移>>("[{'离职账号':'1'}]");
    const auto kind = AgreementType::TavO企业版_同意_拒绝用户加入企业;
    receive(kind, "{'Item1':true,'Item2':'欢迎','Item3':'1'}");
    receive(kind, "{'Item1':true,'Item2':'again','Item3':'1'}");
    receive(kind, "{'Item1':false,'Item2':'','Item3':'2'}");

    ASSERT_EQ(企业版信息::全部成员.size(), 4);
    EXPECT_EQ(企业版信息::全部成员.back()->企业内昵称, "甲");
    ASSERT_EQ(企业版信息::申请成员.size(), 1);
    EXPECT_EQ(企业版信息::申请成员[0]->拒绝, "1");
    EXPECT_TRUE(企业版信息::已离职未交接.empty());

    shown.calls.clear();
    game.Cfg.本机默认登录的TEL = "3";
    receive(kind, "{'Item1':false,'Item2':'企业','Item3':'3'}");
    receive(kind, "{'Item1':true,'Item2':'','Item3':'3'}");
    shown.dialogs.back().declined();
    EXPECT_THAT(shown.calls, ElementsAre("加入企业被拒绝 企业", "刷新登录信息看看是不是加入成功了"));
}

TEST_F(Membership, RemovingAMemberLeadsToTheHandover) {
    logIn();
    sendMemberRemoval(demo::staff.phone, demo::staff.nickname);
    ASSERT_TRUE(eventually([this] { return !shown.dialogs.empty(); }));
    EXPECT_EQ(shown.dialogs[0].text, "赵一诺已被移除企业,请选择成员接手赵一诺的客户资料");
    EXPECT_EQ(json::read<List<tavoname>>(announced().at(0).关键信息.at(1)).size(), 2);
    EXPECT_EQ(企业版信息::已离职未交接.size(), 1);

    bool pickerClosed = false;
    shown.dialogs[0].confirmed();
    shown.pick(*企业版信息::全部成员[1], [&] { pickerClosed = true; });
    EXPECT_EQ(shown.dialogs.at(1).text, "确认把赵一诺的客户资料移交给李芳?");
    shown.dialogs[1].confirmed();
    EXPECT_TRUE(pickerClosed);
    EXPECT_TRUE(企业版信息::已离职未交接.empty());
}

TEST_F(Membership, LeavingDrainsTheQueueBeforeTheLinkCloses) {
    logIn(demo::staff);
    shown.leavePopupExists = true;
    for (int i = 0; i < 20; ++i)
        sendMessage(AgreementType::心跳检测, {"1"});
    receive(AgreementType::TavO企业版_踢出成员, json::write(QStringList{demo::staff.phone, demo::staff.nickname}));

    ASSERT_TRUE(eventually([this] { return !shown.dialogs.empty(); }));
    EXPECT_EQ(shown.dialogs[0].text, "您已退出企业!");
    EXPECT_FALSE(link.connected());
    EXPECT_TRUE(eventually([this] { return server.frames().size() == 21; }));
}

TEST_F(Membership, TheOwnersDeletionRunsToItsEndWithoutADialog) {
    logIn();
    finish(deleteAccount());
    ASSERT_TRUE(eventually([this] { return sent(AgreementType::TavO注销账号).size() == 1; }));
    EXPECT_EQ(sent(AgreementType::TavO企业版_踢出成员).size(), 3);
    EXPECT_THAT(json::read<QStringList>(sent(AgreementType::TavO注销账号).first()),
                ElementsAre(demo::owner.phone, demo::administrator.phone, demo::staff.phone));

    server.dropConnections();
    ASSERT_TRUE(eventually([this] { return !link.connected(); }));
    pass(1min);
    EXPECT_TRUE(shown.dialogs.empty());
    EXPECT_TRUE(shown.overlayTexts.empty());
}

TEST_F(Membership, ADeletionWaitsForALiveLink) {
    logIn(demo::staff);
    shown.heldReload.emplace();
    link.dropConnection();
    bool done = false;
    Lifetime page;
    page.start([&]() -> Task<> {
        co_await deleteAccount();
        done = true;
    });
    ASSERT_TRUE(eventually([this] { return shown.calls.contains("加载saveInfo内容"); }));
    pass(10s);
    EXPECT_FALSE(done);

    shown.heldReload->resolve();
    EXPECT_TRUE(eventually([&] { return done && sent(AgreementType::TavO注销账号) == QStringList{"-"}; }));
    EXPECT_TRUE(shown.dialogs.empty());
}

TEST_F(Notices, OnlyTheFirstIncomeAnnouncesAnOrder) {
    logIn(demo::staff);
    const Peer owner(demo::owner.phone, password);
    const auto schedule = std::make_shared<档期信息>();
    game.SaveInfo.总档期.push_back(schedule);
    for (const auto type : {账单流水::流水类型::支出, 账单流水::流水类型::收入, 账单流水::流水类型::收入}) {
        const auto bill = std::make_shared<账单流水>();
        bill->流水的类型 = type;
        bill->所属档期码 = schedule->档期唯一码;
        game.SaveInfo.总账单流水.push_back(bill);
        通知::根据档期判断是否第一次收款发送新建订单通知(*schedule);
    }

    ASSERT_TRUE(eventually([&] { return !owner.received(AgreementType::TavO企业版解析通知).empty(); }));
    const auto body = json::read<企业版Socket通知内容>(owner.received(AgreementType::TavO企业版解析通知).first());
    EXPECT_THAT(body.转发人员.需要接收的用户, ElementsAre(demo::owner.phone, demo::administrator.phone));
    EXPECT_GT(body.通知.Id, 0);
    EXPECT_TRUE(body.通知.内容.startsWith("赵一诺新增了一个订单—档期未定 "));
    EXPECT_THAT(splitFields(body.通知.跳转信息), ElementsAre("订单详情", schedule->code()));
    EXPECT_EQ(body.通知.已读人员, QString(demo::staff.phone) + ";");
    EXPECT_EQ(server.scriptRequests("AddNotice").size(), 1);
    EXPECT_TRUE(shown.receivedNotices.empty());
}

TEST_F(Replies, AStaffNoticeFromAnotherDeviceReopensTheStaffPage) {
    auto body = 企业版Socket通知内容::toAll(通知::fromMe(通知::通知类型枚举::人员类, "新增管理员", "", "新增"));
    receive(AgreementType::TavO企业版解析通知, json::write(body));
    EXPECT_TRUE(shown.receivedNotices.empty()) << "nobody is logged in";

    actAs();
    receive(AgreementType::TavO企业版解析通知, json::write(body));
    body.转发人员.发送者唯一码 = "other";
    receive(AgreementType::TavO企业版解析通知, json::write(body));
    EXPECT_EQ(shown.receivedNotices.size(), 2);
    EXPECT_THAT(shown.calls, ElementsAre("reopenStaffPage 新增"));
}

} // namespace
} // namespace tavo::test
