/*
 * Edits, hides, searches and deletes a user's own plans through the pages, then compares three
 * places: the plan's record, the objects on the server and the files on this device. Editing
 * replaces a stored plan with a new upload, so the tests watch above all that nothing is lost when
 * a step fails and nothing stays behind when all succeed. Effects that come after the page has
 * moved on are awaited with eventually.
 */
#include "data/plan_overrides.h"
#include "upload/plan_submission.h"
#include "upload_journey.h"

namespace tavo::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

class PlanEdit : public UploadJourney {
protected:
    // Returns only when the loading sign is gone, so that callers can change the media at once.
    void edit(User& user) {
        openOwnPlans(user);
        user.tap(lakeside + " > 编辑");
        ASSERT_TRUE(user.sees("修改方案"));
        ASSERT_TRUE(user.misses("无进度加载"));
    }
};

TEST_F(PlanEdit, DownloadsThePlanAndLeavesNothingUnderItsOldName) {
    Device& user = logIn();
    // This second plan's name begins with the first one's, so a clean-up that went by prefix would
    // take its objects and files too. The counts at the end show that they stay.
    finish(submitPlan(draftOf(lakeside + "二")));
    ASSERT_TRUE(uploads(lakeside + "二"));
    planNamed(lakeside)->隐藏或者取消隐藏(true);
    // The picture at index 1 is kept to compare: once the first is removed in the edit, it must
    // move up to index 0 unchanged.
    const auto second = server.object(planNamed(lakeside)->返回完整路径_源文件(查看素材类型::图片, 1).key);
    // With no local copy left, the edit has to download the media.
    removeFolder(localFolderOf(*planNamed(lakeside)));

    edit(user);
    for (const char* tag : {"法式", "粉色", "草坪", "小型"})
        EXPECT_TRUE(user.sees(QString("标签创建区域 > ") + tag));
    user.tap({"返回按钮", "继续", "图片上传页面 > 移除#0", "全景T", "全景-1"});
    giveName(user, "迎宾.区");
    user.type("方案名称", "湖光");
    user.tap({"开始上传", "知道了"});
    ASSERT_TRUE(uploads("湖光"));

    const Plan plan = stored("湖光");
    // A new name within the same business leaves the plan its id.
    EXPECT_EQ(plan->code(), "-1/0");
    EXPECT_EQ(plan->图片, "0.jpg;1.jpg;2.jpg;");
    EXPECT_TRUE(server.object(plan->返回完整路径_源文件(查看素材类型::图片, 0).key) == second);
    EXPECT_EQ(plan->自定义标签, (TagChoices{{0, {0}}}));
    EXPECT_EQ(objectsOf("-1/湖光").size(), 7);
    EXPECT_TRUE(eventually([&] { return objectsOf("-1/" + lakeside).isEmpty(); }));
    EXPECT_THAT(filesIn("-1/" + lakeside), IsEmpty());
    EXPECT_EQ(planNamed(lakeside), nullptr);
    EXPECT_EQ(objectsOf("-1/" + lakeside + "二").size(), 2);
    EXPECT_EQ(filesIn("-1/" + lakeside + "二").size(), 2);

    // The plan was hidden under its old name and must still be hidden under the new one.
    user.tap("隐藏T");
    EXPECT_TRUE(user.sees("湖光 > 解除隐藏"));
    user.tap({"方案T", "湖光 > 编辑", "全景T"});
    EXPECT_TRUE(user.sees("迎宾.区"));
}

TEST_F(PlanEdit, AMovedPlanTakesAFreeIdAndKeepsTheStoredOriginals) {
    Device& user = logIn();
    const MediaPath first = planNamed(lakeside)->返回完整路径_源文件(查看素材类型::图片, 0);
    const auto original = server.object(first.key);
    // The local copy becomes a small picture that differs from the stored one, so the comparison
    // at the end tells which of the two was uploaded.
    writeFile(first.local, encodeJpeg(decodePicture(original.value(), {40, 40})));
    openOwnPlans(user);
    ASSERT_TRUE(user.has("预览图", "empty", false));
    user.tap({"查看详情", "更多", "编辑方案"});
    user.tap({"业务选择", "选项 > 宝宝宴", "开始上传", "知道了"});
    ASSERT_TRUE(uploads(lakeside));

    // The code is the business, then the id within it. The other plan holds id 0 in business 0, so
    // the one that moves there from business -1 takes 1.
    EXPECT_EQ(stored(lakeside)->code(), "0/1");
    EXPECT_EQ(planNamed(baby)->code(), "0/0");
    EXPECT_TRUE(server.object(planNamed(lakeside)->返回完整路径_源文件(查看素材类型::图片, 0).key) == original);
}

TEST_F(PlanEdit, NoFailureCostsTheMedia) {
    Device& user = logIn();
    const QString planFolder = "-1/" + lakeside;
    // The number of media before any failure, which the later steps must find again on the server
    // or on this device.
    const qsizetype count = objectsOf(planFolder).size();

    // The backup cannot be made.
    writeFile(editBackupFolder(), "in the way");
    openOwnPlans(user);
    user.tap(lakeside + " > 编辑");
    EXPECT_TRUE(user.sees("*方案备份失败"));
    user.tap({"对话框 > 确定", "返回按钮"});
    QFile::remove(editBackupFolder());

    // The new files cannot be written.
    edit(user);
    // Each of these characters takes three bytes in UTF-8, so the name needs 900, while common
    // file systems allow 255.
    user.type("方案名称", QString(300, u'长'));
    user.tap("开始上传");
    EXPECT_TRUE(user.sees("上传错误"));
    user.tap("对话框 > 确定");
    // The old plan may be deleted only after the new files are written, so no deletion has been
    // asked for yet.
    EXPECT_THAT(server.scriptRequests("Delete_DiyFangAn.php"), IsEmpty());
    EXPECT_EQ(objectsOf(planFolder).size(), count);

    // The deletion breaks off when the media are gone already.
    user.type("方案名称", lakeside);
    // Only one request fails, so the upload at the end of the test gets through.
    server.fail("Delete_DiyFangAn.php", 1);
    user.tap("开始上传");
    EXPECT_TRUE(user.sees("*素材已保留在本机"));
    EXPECT_EQ(filesIn(planFolder).size(), count);

    // Even after giving up, the plan can be edited and uploaded from what this device has.
    user.tap({"对话框 > 确定", "返回按钮", "放弃"});
    user.tap(lakeside + " > 编辑");
    user.tap({"开始上传", "知道了"});
    ASSERT_TRUE(uploads(lakeside));
    EXPECT_EQ(objectsOf(planFolder).size(), count);
}

class OwnPlans : public UploadJourney {};

TEST_F(OwnPlans, TheSearchBarAndTheUnhideButtonsAreMadeOnlyWhenTheyShow) {
    Device& user = logIn();
    planNamed(lakeside)->隐藏或者取消隐藏(true);
    openOwnPlans(user);
    ASSERT_TRUE(user.sees("方案名"));
    // Counts objects that exist, shown or not: merely hiding them would not do.
    EXPECT_EQ(made("搜索框"), 0);
    EXPECT_EQ(made("解除隐藏"), 0);

    user.tap("隐藏T");
    ASSERT_TRUE(user.sees(lakeside + " > 解除隐藏"));
    user.settle(); // A row grows into place when it is bound.
    // It ends its row, where the row's last button stood among the others.
    EXPECT_EQ(user.place(lakeside + " > 解除隐藏").right(), user.place(lakeside).right() - 10);
    EXPECT_TRUE(user.misses(lakeside + " > 编辑"));
    user.tap("方案T");
    EXPECT_TRUE(user.misses("解除隐藏"));

    user.tap("进入搜索");
    user.type("搜索框", "YunDuo");
    user.tap({"退出搜索", "进入搜索"});
    EXPECT_TRUE(user.reads("搜索框", "YunDuo"));
    // The bar that was closed is the one that opens again, which is also how it keeps its text.
    EXPECT_EQ(made("搜索框"), 1);
}

TEST_F(OwnPlans, AreUnhiddenFoundByPinyinAndDeleted) {
    Device& user = logIn();
    Config::总方案信息类("-1").back()->隐藏或者取消隐藏(true);
    planNamed(lakeside)->隐藏或者取消隐藏(true);
    openOwnPlans(user);
    EXPECT_TRUE(user.has(lakeside + " > 预览图", "empty", false));
    user.tap("隐藏T");
    // The official plan and the user's own are both hidden. Unhiding one leaves a single record
    // below.
    EXPECT_EQ(user.count("方案名"), 2);
    user.tap(lakeside + " > 解除隐藏");
    user.tap("对话框 > 确定");
    EXPECT_TRUE(user.misses(lakeside));
    EXPECT_EQ(saveInfo().隐藏的方案记录.size(), 1);

    user.tap({"方案T", "进入搜索"});
    user.type("搜索框", "YunDuo");
    EXPECT_TRUE(user.sees("没有找到相关方案"));
    // The search text stays while the business changes: it finds nothing among the wedding plans,
    // then the one here.
    user.tap("业务Toggles > 宝宝宴");
    EXPECT_TRUE(user.has(baby + " > 预览图", "empty", false));
    EXPECT_THAT(filesIn("0/" + baby), Contains("封面_" + baby + ".jpg"));
    user.tap(baby + " > 删除");
    user.tap("对话框 > 确定");
    EXPECT_TRUE(user.misses(baby));
    EXPECT_TRUE(eventually([&] { return objectsOf("0/" + baby).isEmpty(); }));
    EXPECT_THAT(filesIn("0/" + baby), IsEmpty());
    EXPECT_EQ(stored(baby), nullptr);

    // Set only now, so that the deletion above succeeds and just the next one meets the error. The
    // plan leaves the list in spite of it.
    server.answer("Delete_DiyFangAn.php", "错误");
    user.tap({"退出搜索", "业务Toggles > 婚礼"});
    user.tap(lakeside + " > 删除");
    user.tap("对话框 > 确定");
    EXPECT_TRUE(user.sees("删除数据库出错!"));
    EXPECT_TRUE(user.misses(lakeside));
}

} // namespace
} // namespace tavo::test
