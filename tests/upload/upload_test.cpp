/*
 * Drives the upload page and the submission code on simulated devices against a test server, then
 * checks the page, the local plans and files, and the objects in storage. Journeys log in first,
 * because the plans and folders they read belong to the signed-in enterprise. Uploads run on after
 * a submission returns, so uploads() polls the local plan until it is marked complete before
 * storage is read. stored() fetches the plans again, which makes its result the server's view and
 * replaces guesses from local state. Faults are set before the submission they should hit.
 */
#include "support/logs.h"
#include "support/process.h"
#include "upload/media_rows.h"
#include "upload/plan_submission.h"
#include "upload_journey.h"

namespace tavo::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

class Upload : public UploadJourney {};

TEST_F(Upload, APlanWithEveryKindOfMediaReachesStorageAndAnotherDevice) {
    OtherDevice& colleague = logInOther(demo::administrator);
    Device& user = logIn();
    compose(user, "春日_宴");
    // compose() has already picked 图片_1.jpg, so this adds one picture, not two: storage is
    // expected to hold pictures 0 and 1 only.
    pick(user, {pickable("图片_1.jpg"), pickable("图片_2.jpg")});
    user.tap("全景T");
    pick(user, {pickable("全景图_全景-1.jpg")});
    user.tap("视频T");
    pick(user, {pickable("视频_1.mp4")});
    user.tap("完成");
    ASSERT_TRUE(user.has("视频上传素材内容页面", "count", 1));
    user.tap({"标签编辑", "上传方案选标签 > 中式", "上传方案选标签 > 确认"});
    EXPECT_TRUE(user.sees("标签创建区域 > 中式"));
    user.screenshot("上传方案-视频");
    // The request counts below start here, so fetches made while logging in cannot satisfy them.
    server.forgetReceived();
    user.tap("开始上传");
    EXPECT_TRUE(user.sees("方案已进入传输队列，请勿退出软件"));
    user.tap("知道了");
    ASSERT_TRUE(uploads("春日_宴"));

    ASSERT_EQ(server.scriptRequests("CreateDiyFangAn.php").size(), 1);
    EXPECT_EQ(server.scriptRequests("CreateDiyFangAn.php")[0].field("唯一ID"), "-1/1");
    ASSERT_EQ(server.scriptRequests("Up_DiyFangAnFileIsOK.php").size(), 1);
    EXPECT_THAT(objectsOf("-1/春日_宴"),
                UnorderedElementsAre("封面_春日_宴.jpg", "图片_春日_宴_0.jpg", "图片_春日_宴_1.jpg",
                                     "全景图_春日_宴_全景-1.jpg", "视频_春日_宴_0.mp4", "视频_春日_宴_0.mp4_封面图"));
    // stored() sends a plan fetch of its own, which is why the check further down waits for at
    // least two.
    const Plan plan = stored("春日_宴");
    // Comparing inside EXPECT_TRUE makes a mismatch print the key instead of the media bytes.
    for (const PlanFile& file : filesOf(*plan))
        EXPECT_TRUE(server.object(file.path.key) == readFile(file.path.local)) << qPrintable(file.path.key);
    EXPECT_EQ(decodePicture(server.object(plan->返回完整路径_封面().key).value()).size(), QSize(1500, 844));
    EXPECT_EQ(plan->风格, "中式;");

    // Nothing but the announcement makes the other device fetch the plans.
    EXPECT_TRUE(eventually([&] { return server.scriptRequests("Get_DiyFangAn.php").size() >= 2; }));
    openOwnPlans(colleague);
    EXPECT_TRUE(colleague.has("春日_宴 > 预览图", "empty", false));
    EXPECT_TRUE(colleague.misses("春日_宴 > 编辑"));
    EXPECT_TRUE(colleague.misses("打开新上传"));
}

TEST_F(Upload, AKindOfMediaMakesItsButtonOnceItsTabIsChosen) {
    Device& user = logIn();
    user.tap({"底部导航 > 我的", "上传方案"});
    // Waiting for the page matters: hiddenTexts() reads whichever page is on top, and on another
    // one the next check would pass without proving anything.
    ASSERT_TRUE(user.sees("上传图片"));
    EXPECT_THAT(hiddenTexts(), AllOf(Not(Contains("上传视频")), Not(Contains("上传全景"))));
    user.tap("视频T");
    EXPECT_TRUE(user.sees("上传视频"));
    user.tap("图片T");
    EXPECT_TRUE(user.sees("上传图片"));
    EXPECT_TRUE(user.misses("上传视频"));
}

TEST_F(Upload, AVideoEndsItsWaitWhenTheMediaLibraryCannotBeLoaded) {
    // On false the test ends here as passed, with none of the steps below run in this process.
    if (!withoutMediaLibrary())
        return;
    Device& user = logIn();
    compose(user, "春日_宴");
    user.tap("视频T");
    pick(user, {pickable("视频_1.mp4")});
    EXPECT_TRUE(user.sees("无法读取这个视频，请换一个试试"));
    EXPECT_TRUE(user.misses("载入视频..."));
    user.tap("对话框 > 确认");
    EXPECT_TRUE(user.misses("视频封面选取"));
    EXPECT_TRUE(user.has("视频上传素材内容页面", "count", 0));
    EXPECT_TRUE(logged("视频库无法加载"));
}

TEST_F(Upload, ThePageKeepsItsLimitsAndSkipsWhatIsNoPicture) {
    Device& user = logIn();
    compose(user, lakeside);
    const QString broken = folder.filePath("broken.jpg");
    writeFile(broken, "no picture");
    // The unreadable file comes first, so the count of 19 (one from compose() plus 18) also shows
    // that it does not stop the files after it.
    QStringList many{broken};
    for (int i = 0; i < 18; ++i) {
        many << folder.filePath(format("album/{0}.jpg", i));
        writeFile(many.last(), encodeJpeg(resized(readPicture(pickable("图片_1.jpg"), {8, 8}), {8, 8})));
    }
    pick(user, many);
    ASSERT_TRUE(user.has("图片上传页面", "count", 19));
    EXPECT_TRUE(QFile::exists(broken));
    pick(user, {pickable("图片_2.jpg")});
    ASSERT_TRUE(user.has("图片上传页面", "count", 20));
    // The picker is offered the room left out of 20: 20 on the empty page, 19 after compose(), 1
    // once 19 pictures are there.
    EXPECT_THAT(user.desktop.pickerMaximums, ElementsAre(20, 19, 1));
    user.tap("btn上传");
    EXPECT_TRUE(user.sees("图片最大支持20 当前已超出！"));
    user.tap("对话框 > 确定");

    user.tap("全景T");
    pick(user, {many[1], many[2]});
    // Leaves 全景-2 alone. The next panorama must become 全景-3, since a number taken from the count
    // would give 全景-2 a second time.
    user.tap("全景上传素材内容页面 > 移除#0");
    pick(user, {many[3]});
    EXPECT_TRUE(user.sees("全景-3"));
    // The second round taps 全景-2 again, so it also relies on the first refusal having left the
    // name unchanged.
    for (const auto& [name, refusal] : {std::pair{"全景-3", "已经有《全景-3》不能重复"}, {"a;b", "设置名称错误"}}) {
        user.tap("全景-2");
        giveName(user, name);
        EXPECT_TRUE(user.sees(refusal));
        user.tap("对话框 > 确定");
    }

    user.tap({"标签编辑", "上传方案选标签 > 小型", "上传方案选标签 > 确认", "开始上传"});
    EXPECT_TRUE(user.sees("方案名称重复！"));
    user.tap({"对话框 > 确定", "业务选择", "选项 > 宝宝宴"});
    EXPECT_TRUE(user.misses("标签创建区域 > 小型"));
    user.tap({"返回按钮", "对话框 > 确定"});
    EXPECT_TRUE(user.misses("开始上传"));
}

TEST_F(Upload, TheCheckNamesTheFirstFault) {
    logIn();
    EXPECT_EQ(objectionTo({}), "方案名称不能为空");
    EXPECT_EQ(objectionTo({.name = "a"}), "方案封面不能为空");
    EXPECT_EQ(objectionTo({.name = "a", .cover = draftOf("a").cover}), "方案素材不能为空,请上传媒体！");
    // This draft lacks a cover too, so a taken name is reported before a missing cover.
    EXPECT_EQ(objectionTo({.name = lakeside}), duplicateName);
    // A name has to be unique only within its business: lakeside is taken among the wedding plans
    // but free under business 0.
    EXPECT_TRUE(objectionTo(draftOf(lakeside, 0)).isNull());
    for (const char* name : {".", "..", "a/b", "a\\b", "a?", "a\nb"})
        EXPECT_TRUE(objectionTo(draftOf(name)).startsWith("方案名称不能是")) << name;
}

TEST_F(Upload, UnansweredSubmissionsHoldTheirNamesAndIds) {
    logIn();
    server.hang("CreateDiyFangAn.php");
    PlanDraft gappy = draftOf("甲");
    // The middle file does not exist. It is left out while the others keep their positions, giving
    // "0.jpg;2.jpg;" rather than a renumbered list.
    gappy.pictures = {gappy.pictures[0], {folder.filePath("gone.jpg"), {}}, gappy.pictures[0]};
    finish(submitPlan(gappy));
    EXPECT_EQ(objectionTo(draftOf("甲")), duplicateName);
    finish(submitPlan(draftOf("乙")));
    // Fetches while both creations are still unanswered. The plans must survive it without being
    // doubled: the demo's wedding plan, 甲 and 乙 make 3.
    finish(功能相关::Get获取全部Diy方案());
    server.clearFaults();

    ASSERT_TRUE(uploads("甲") && uploads("乙"));
    EXPECT_EQ(saveInfo().Local方案信息类[weddingBusiness].size(), 3);
    EXPECT_EQ(stored("甲")->图片, "0.jpg;2.jpg;");
    EXPECT_EQ(stored("乙")->code(), "-1/2");
}

TEST_F(Upload, ARefusedCreationKeepsItsFilesAndCanBeRepeated) {
    Device& user = logIn();
    const QString name = "陈&林 #1 100%+"; // Means something else in a form or an address.
    // The refusal is given once, so the retry succeeds without clearing faults.
    server.answer("CreateDiyFangAn.php", "数据库错误", 1);
    finish(submitPlan(draftOf(name)));
    EXPECT_TRUE(user.sees("上传错误"));
    EXPECT_EQ(planNamed(name), nullptr);
    // The plan has left the list, but its cover and picture stay on disk for the retry to send.
    EXPECT_EQ(filesIn("-1/" + name).size(), 2);
    user.tap("对话框 > 重试");
    EXPECT_TRUE(uploads(name));
    EXPECT_EQ(objectsOf("-1/" + name).size(), 2);
}

TEST_F(Upload, AFailedUploadIsRetriedAlsoAfterARestart) {
    OtherDevice& first = logInOther(demo::owner, "phone");
    server.fail("PUT ");
    compose(first, "秋实");
    first.tap("开始上传");
    dismissFailures(first, 1);
    first.tap({"查看上传", "失败t"});
    const QString row = "秋实_-1/1";
    EXPECT_TRUE(first.reads(row + " > 名字", "婚礼方案《秋实》"));
    EXPECT_TRUE(first.reads(row + " > 次要信息", "图片:1 全景:0 视频:0"));
    first.tap(row + " > 重试");
    first.tap("对话框 > 确定");
    dismissFailures(first, 1);
    // Failing again moves the plan back instead of adding an entry, so the badge stays at 1.
    EXPECT_TRUE(first.has("失败t", "badge", 1));
    EXPECT_TRUE(first.has("传输中t", "badge", 0));
    quit(first);

    // Cleared only after the first device has quit, so the upload can only be finished by the
    // restarted one.
    server.clearFaults();
    Device& user = start("phone");
    user.perform("loaded", {});
    user.tap({"底部导航 > 我的", "传输列表", "传输失败", "重试", "对话框 > 确定"});
    ASSERT_TRUE(uploads("秋实"));
    EXPECT_TRUE(user.has("传输中t", "badge", 0));
    EXPECT_TRUE(user.has("失败t", "badge", 0));
    EXPECT_EQ(objectsOf("-1/秋实").size(), 2);
    EXPECT_TRUE(stored("秋实")->上传完成);
}

TEST_F(Upload, AFailedPlanGoesWhenCancelledIncompleteOrSuperseded) {
    Device& user = logIn();
    user.host().simulation().failingUploads = 3;
    for (const char* name : {"甲", "乙", "丙"})
        finish(submitPlan(draftOf(name)));
    ASSERT_TRUE(eventually([] { return 传输列表信息::传输失败.size() == 3; }));
    dismissFailures(user, 3);

    // A failed plan no longer holds its name: the check passes over the duplicate and stops at the
    // missing cover. Checking alone deletes nothing, so both files remain.
    EXPECT_EQ(objectionTo({.name = "丙"}), "方案封面不能为空");
    EXPECT_EQ(filesIn("-1/丙").size(), 2);
    finish(submitPlan(draftOf("丙")));
    ASSERT_TRUE(uploads("丙"));

    // Without its local picture 乙 cannot be sent again, so retrying removes the task instead.
    QFile::remove(planNamed("乙")->返回完整路径_源文件(查看素材类型::图片, 0).local);
    user.tap({"底部导航 > 我的", "传输列表", "传输失败", "甲_-1/1 > 取消", "对话框 > 确定"});
    user.tap({"乙_-1/2 > 重试", "对话框 > 确定"});
    EXPECT_TRUE(user.sees("上传任务《 乙》图片文件不存在 将移除任务"));
    // stored() refreshes the list on each poll, so planNamed() then looks 乙 up in freshly fetched
    // plans.
    EXPECT_TRUE(eventually([&] { return !stored("甲") && !planNamed("乙"); }));
    EXPECT_TRUE(stored("丙")->上传完成);
    EXPECT_THAT(filesIn("-1/甲"), IsEmpty());
}

TEST(UploadThumbnails, KeepTheirAspect) {
    // The given length goes to the shorter side: 1000x2000 is scaled by 77/1000 to 77x154, and
    // 3000x1000 by the same factor to 231x77.
    EXPECT_EQ(pictureThumbnailSize({1000, 2000}, 77), QSize(77, 154));
    EXPECT_EQ(pictureThumbnailSize({3000, 1000}, 77), QSize(231, 77));
    EXPECT_EQ(panoramaThumbnailSize({4000, 2000}), QSize(500, 250));
}

} // namespace
} // namespace tavo::test
