/*
 * Plays an enterprise's member page through simulated devices and checks what each viewer may do
 * there, how rows follow changes of role, and how a change that fails is taken back. Tests log in,
 * reach the page through one shared helper and address rows by phone number, so a nickname never
 * decides which row is meant. Roles change either through the menus, where the server has its say,
 * or by writing the shared GameManager state and calling the page's callback, which makes the rows
 * anew. The last tests walk the same pages to take pictures of them.
 */
#include "data/game_manager.h"
#include "data/members.h"
#include "data/screens.h"
#include "journey/journey.h"
#include "shell/page.h"

#include <QQuickItem>

namespace tavo::test {
namespace {

QString rowOf(const demo::Account& account) {
    return QString("成员列表 > ") + account.phone;
}

class Staff : public Journey {
protected:
    // An ASSERT in a helper leaves only the helper, so the calling test runs on even when the
    // owner's row never appears.
    static void openStaffPage(User& user) {
        user.tap({"我的", "进入设置页面", "企业账号管理"});
        ASSERT_TRUE(user.sees(rowOf(demo::owner)));
    }

    // Checks that the menu has closed before the test goes on. A confirmation may still follow, as
    // it does for 移出成员.
    static void choose(User& user, const demo::Account& member, const QString& entry) {
        user.tap(rowOf(member));
        user.tap(entry);
        ASSERT_TRUE(user.misses("选项"));
    }

    // Opens the row's menu, reads its entries and closes it again, which leaves the page as it was
    // for the next call.
    static QStringList menuOf(User& user, const demo::Account& member) {
        // An empty result stands for a disabled row. It must return before back(), which would
        // otherwise leave the page, there being no menu to close.
        if (!user.property(rowOf(member), "enabled").toBool())
            return {};
        user.tap(rowOf(member));
        const QStringList entries = user.texts("选项");
        user.back();
        return entries;
    }

    // Runs the join script directly on the server, without a device for the outsider. Tests call
    // it before logIn, so the request already waits when the owner's device loads.
    void apply() {
        server.runScript("Zvtavo/QiYe/ManagePeople/ApplyJoinEnterprise.php",
                         {{"本人tel", demo::outsider.phone}, {"企业tel", demo::owner.phone}, {"昵称", "孙悦"}});
    }
};

TEST_F(Staff, MenusFollowTheViewersRole) {
    Device& user = logIn();
    openStaffPage(user);
    EXPECT_EQ(menuOf(user, demo::owner), QStringList());
    EXPECT_EQ(menuOf(user, demo::administrator), QStringList({"设置为员工", "设置为素材管理员", "移出成员"}));
    EXPECT_EQ(menuOf(user, demo::staff), QStringList({"设置为管理员", "设置为素材管理员", "移出成员"}));

    // Only the role changes here; the device stays logged in with the owner's account. Nothing
    // announces the change, so the callback is called by hand to rebuild the rows.
    GameManager::Sl实例->企业内权限 = 企业内权限::管理员;
    screens().account->获取全部成员以及成员的权限最后登录日期_回调();
    EXPECT_EQ(menuOf(user, demo::administrator), QStringList());
    EXPECT_EQ(menuOf(user, demo::staff), QStringList{"移出成员"});
}

// A mark is made only on the row of the person that it names, and follows the role when the rows are made anew.
TEST_F(Staff, EachMarkIsMadeForItsPersonAlone) {
    Device& user = logIn();
    openStaffPage(user);
    EXPECT_EQ(made("所有者"), 1);
    EXPECT_EQ(made("素材管理员"), 1);
    EXPECT_TRUE(user.sees(rowOf(demo::owner) + " > 所有者"));
    EXPECT_TRUE(user.sees(rowOf(demo::owner) + " > 素材管理员"));
    EXPECT_TRUE(user.reads(rowOf(demo::staff) + " > 职位", "员工"));

    // Moves the mark from the owner to a staff member. Both rows are checked, since a rebuild
    // could add the new mark and still leave the old one.
    GameManager::Sl实例->素材管理员 = demo::staff.phone;
    screens().account->获取全部成员以及成员的权限最后登录日期_回调();
    EXPECT_TRUE(user.sees(rowOf(demo::staff) + " > 素材管理员"));
    EXPECT_TRUE(user.misses(rowOf(demo::owner) + " > 素材管理员"));
}

TEST_F(Staff, APlainMemberSeesOneListThroughAnyNumberOfRebuilds) {
    Device& user = logIn(demo::staff);
    openStaffPage(user);
    user.settle();
    // Three rebuilds in a row. The list has one portrait for each of three members, so a set left
    // behind by a rebuild would raise the count from 3 to 6.
    screens().account->获取全部成员以及成员的权限最后登录日期_回调();
    screens().account->刷新离职页面();
    screens().account->跳转到(1);
    EXPECT_TRUE(user.misses("按钮切换标题组"));
    EXPECT_EQ(user.count("头像"), 3);
    EXPECT_EQ(menuOf(user, demo::administrator), QStringList());

    user.tap({"关闭提示", "返回按钮"});
    // The old list must be gone first, or it could satisfy the check for the owner's row after the
    // page is opened again.
    ASSERT_TRUE(user.misses("成员列表"));
    // Even with this script failing, the list must appear, with neither the loading sign nor a
    // dialog left over.
    server.fail("GetApplicant");
    user.tap("企业账号管理");
    EXPECT_TRUE(user.sees(rowOf(demo::owner)));
    EXPECT_TRUE(user.misses("加载中"));
    EXPECT_TRUE(user.misses("提示"));
}

TEST_F(Staff, ChangesThatTheServerDidNotTakeAreUndone) {
    Device& user = logIn();
    openStaffPage(user);
    // Each change taken back shows one toast and the toasts are never cleared, so the expected
    // total rises from 1 to 3 through the test.
    const auto undone = [&](int times) { return eventually([&] { return user.toasts.size() == times; }); };

    server.answer("SeMmemberLevel", "没有权限", 1);
    choose(user, demo::staff, "设置为管理员");
    ASSERT_TRUE(undone(1));
    EXPECT_TRUE(user.reads(rowOf(demo::staff) + " > 职位", "员工"));

    server.fail("SeMmemberLevel", 1);
    choose(user, demo::administrator, "设置为员工");
    ASSERT_TRUE(undone(2));
    // Reads the member's data and not its label: the level must be back at the administrator's 1.
    EXPECT_EQ(findMember(demo::administrator.phone)->企业权限, 1);

    server.fail("SuCaiEdito", 1);
    choose(user, demo::staff, "设置为素材管理员");
    ASSERT_TRUE(undone(3));
    EXPECT_TRUE(user.sees(rowOf(demo::owner) + " > 素材管理员"));
    // None of the three changes held, so nobody else may have been told of one, by frame or by
    // notice.
    EXPECT_TRUE(server.frames(1011).isEmpty());
    EXPECT_TRUE(server.scriptRequests("AddNotice").isEmpty());
}

TEST_F(Staff, AFailedChangeThatWentOutWithAnotherIsTakenBackEverywhere) {
    Device& owner = logIn();
    OtherDevice& member = logInOther(demo::staff);
    member.tap("我的");
    openStaffPage(owner);

    server.hang("SeMmemberLevel", 1);
    choose(owner, demo::staff, "设置为管理员");
    // The first request must have arrived before the second change is made, or the hang could
    // catch the wrong one.
    ASSERT_TRUE(eventually([&] { return server.scriptRequests("SeMmemberLevel").size() == 1; }));
    choose(owner, demo::administrator, "设置为员工");
    ASSERT_TRUE(eventually([&] { return owner.toasts.size() == 1 && !server.frames(1013).isEmpty(); }));
    // The second change succeeds while the first is still open, so the member's device may have
    // heard of the promotion. It must end on the old role all the same.
    EXPECT_TRUE(member.reads("职位详情", "花间喜事 | 员工"));
}

TEST_F(Staff, TheOwnerFollowsTheNoticeToTheApplicantAndApproves) {
    apply();
    Device& user = logIn();
    user.tap({"通知", "未读列表 > 成员申请加入"});
    EXPECT_TRUE(user.has("申请加入", "checked", true));
    EXPECT_TRUE(user.has("申请加入", "badge", 1));
    user.tap({"申请列表 > 孙悦", "同意加入", "对话框 > 确定"});
    // No tap leads here: after the approval the page itself changes to the member tab.
    EXPECT_TRUE(user.sees(rowOf(demo::outsider)));
    EXPECT_TRUE(user.has("成员", "checked", true));
    EXPECT_TRUE(user.misses("申请列表 > 孙悦"));
}

TEST_F(Staff, AMemberIsPromotedAndRemovedAndItsCustomersAreHandedOver) {
    Device& owner = logIn();
    OtherDevice& member = logInOther(demo::staff);
    // Opened beforehand, so that the new position has to reach a page that is already showing.
    member.tap("我的");
    openStaffPage(owner);

    choose(owner, demo::staff, "设置为管理员");
    // Waits for the first change to go out before the second is made on the same row.
    ASSERT_TRUE(eventually([&] { return server.frames(1013).size() == 1; }));
    choose(owner, demo::staff, "设置为素材管理员");
    EXPECT_TRUE(member.sees("上传方案"));
    EXPECT_TRUE(member.reads("职位详情", "花间喜事 | 管理员"));

    choose(owner, demo::staff, "移出成员");
    EXPECT_TRUE(owner.sees("确认将赵一诺从企业中移出"));
    owner.tap("移出");
    EXPECT_TRUE(member.sees("您已被移除企业!"));
    owner.tap("稍后交接");
    EXPECT_TRUE(owner.misses(rowOf(demo::staff)));
    // The removed member held the material role, which falls back to the owner.
    EXPECT_TRUE(owner.sees(rowOf(demo::owner) + " > 素材管理员"));

    owner.tap({"离职交接", "离职列表 > 赵一诺"});
    EXPECT_TRUE(owner.sees("赵一诺离职资料转让"));
    owner.tap("滚动页面 > 李芳");
    EXPECT_TRUE(owner.sees("确认把赵一诺的客户资料移交给李芳?"));
    owner.tap("对话框 > 确定");
    EXPECT_TRUE(owner.sees("没有待交接的客户资料"));
    EXPECT_TRUE(owner.has("离职交接", "badge", 0));
    // The handover must also reach the saved order, whose owner is now the administrator chosen
    // above.
    EXPECT_EQ(saveInfo().总档期.find(demo::imminentOrder.code())->归属账号, demo::administrator.phone);
}

TEST_F(Staff, AMemberLeavesOfItsOwnAccord) {
    Device& user = logIn(demo::staff);
    user.tap({"我的", "进入设置页面", "退出企业", "退出"});
    EXPECT_TRUE(user.sees("您已退出企业!"));
}

using StaffGallery = Staff;

// The alias gives the pictures a suite name of their own, so that a filter can pick them or leave
// them out, with the same fixture.
TEST_F(StaffGallery, Pages) {
    apply();
    Device& user = logIn();
    user.tap("我的");
    user.screenshot("我的");
    user.tap("个人信息编辑");
    user.screenshot("个人信息");
    user.tap({"返回按钮", "通知"});
    user.screenshot("通知-未读");
    user.tap("分页 > 全部");
    user.screenshot("通知-全部");

    user.tap("全部列表 > 公司信息更新");
    // Waits for the logo, which the picture would otherwise show as an empty frame.
    ASSERT_TRUE(user.has("公司LOGO", "empty", false));
    user.screenshot("公司信息");
    QFile picture(folder.filePath("picture.jpg"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(server.object(server.objectKeys().filter("/1.jpg").first()).value());
    picture.close();
    // The choice must be queued before the tap that asks for a file.
    user.desktop.picks.push_back({picture.fileName()});
    user.tap("更换企业LOGO");
    ASSERT_TRUE(user.sees("裁剪框"));
    user.screenshot("裁剪图片");
    // Once out of the cropping view and once out of the company page, back to the list that the
    // next tap needs.
    user.back();
    user.back();

    user.tap("全部列表 > 成员申请加入");
    ASSERT_TRUE(user.sees("申请列表 > 孙悦"));
    user.screenshot("申请加入");
    user.tap("离职交接");
    user.screenshot("离职交接");
    user.tap("成员");
    user.screenshot("企业人员");
    choose(user, demo::staff, "移出成员");
    user.tap({"移出", "选择成员"});
    user.screenshot("人员选择");
}

TEST_F(StaffGallery, AsAPlainMember) {
    Device& user = logIn(demo::staff);
    user.tap("我的");
    user.screenshot("我的-员工");
    user.tap({"通知", "全部已读"});
    user.screenshot("通知-没有未读");
    user.tap({"我的", "进入设置页面", "企业账号管理"});
    ASSERT_TRUE(user.sees(rowOf(demo::owner)));
    user.screenshot("企业人员-员工");
    user.tap({"返回按钮", "企业信息设置"});
    // A plain member has nothing to save here: the same button reads 返回 and is the way back below.
    ASSERT_TRUE(user.reads("保存btn", "返回"));
    user.screenshot("公司信息-员工");
    user.tap({"保存btn", "退出企业"});
    user.screenshot("退出企业");
}

TEST_F(StaffGallery, LongNames) {
    Device& user = logIn();
    const QString name = QString("很长的名字").repeated(8);
    GameManager::Sl实例->企业内昵称 = GameManager::Sl实例->Cfg.公司名称 = name;
    user.tap("我的");
    user.screenshot("长名字-我的");
    openStaffPage(user);
    // The elements are pointers, so this renames the shared members themselves; the callback then
    // builds the rows from them.
    for (const auto& member : 企业版信息::全部成员)
        member->企业内昵称 = name;
    screens().account->获取全部成员以及成员的权限最后登录日期_回调();
    user.screenshot("长名字-企业人员");
}

} // namespace
} // namespace tavo::test
