/*
 * Checks how changes to the shop's plans, tags and pictures and to the share records reach the
 * server. A test changes the data held in game.SaveInfo, waits for the script queue to run dry and
 * compares the posted fields, often with the JSON that the same object writes. Object storage is
 * recorded as well, so the tests see which media were copied and which were left alone.
 */
#include "core_fixture.h"
#include "data/share.h"
#include "data/storefront.h"
#include "link/script_queue.h"
#include "plan_fixture.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "recorded_storage.h"

#include <QBuffer>

namespace tavo::test {
namespace {

using testing::ElementsAre;
using Order = OrderedMap<QString, int>;

class Storefront : public CoreTest {
protected:
    void SetUp() override { logIn(); }

    小程序数据& shop() { return *game.SaveInfo.小程序数据; }

    // Each call makes a new object, so two entries with the same code are still different plans.
    static std::shared_ptr<小程序方案data> entry(const QString& code, std::vector<int> tags = {}) {
        auto entry = std::make_shared<小程序方案data>(小程序方案data{.标签组 = std::move(tags)});
        entry->方案数据->小程序方案id = code;
        return entry;
    }

    /// The field of each request to the script, once the queue has run dry.
    QStringList posted(const QString& script, const QString& field = "Json") {
        // The wait comes first because writes are posted in the background; a list read earlier
        // could lack the last ones.
        EXPECT_TRUE(eventually([] { return !Php传输任务流::Php总任务流().isExecutingBackgroundTasks(); }));
        QStringList values;
        for (const auto& request : server.scriptRequests(script))
            values << request.field(field);
        return values;
    }

    const QString account = QString("ZvTavO/用户/") + demo::owner.phone;
    RecordedStorage storage;
};

TEST_F(Storefront, PlansSwapPlacesButNotPastTheEnds) {
    const List<小程序方案data> plans{entry("A"), entry("B")};
    shop().小程序方案s = plans;
    shop().方案交换位置(plans[0], true);
    shop().方案交换位置(plans[1], false);
    // This entry has the code of a listed plan but is not that object, so it is refused like the
    // two moves past the ends.
    shop().方案交换位置(entry("A"), false);
    EXPECT_EQ(logLines().count("index 或总方案不合规"), 3);
    shop().方案交换位置(plans[0], false);
    // Only the one valid move is posted. The map keeps its order, so B with 0 must also be written
    // ahead of A with 1.
    EXPECT_THAT(posted("SyncSRFangAnPaiXu"), ElementsAre(json::write(Order{{"B", 0}, {"A", 1}})));
}

// A missing tag list and an unknown id both return false and are logged. Deleting tag 3 leaves an
// empty tag object and saves plans A and C; B never had the tag and is not posted.
TEST_F(Storefront, DeletingATagSavesTheTagsAndEachPlanThatHadIt) {
    shop().总标签 = nullptr;
    EXPECT_FALSE(shop().删除1个标签(3));
    shop().总标签[3] = "户外";
    EXPECT_FALSE(shop().删除1个标签(4));
    EXPECT_TRUE(logged("总标签为空 无法删除!") && logged("没找到id=[ 4 ]无法删除!"));

    shop().小程序方案s = List<小程序方案data>{entry("A", {1, 3}), entry("B", {1}), entry("C", {3})};
    EXPECT_TRUE(shop().删除1个标签(3));
    EXPECT_THAT(posted("SyncSRBiaoQian"), ElementsAre("\n{\n}"));
    EXPECT_THAT(posted("SyncSRFangAn.php", "小程序方案id"), ElementsAre("A", "C"));
    EXPECT_THAT(shop().findPlan("A")->标签组, ElementsAre(1));
}

TEST_F(Storefront, AnOwnPlanIsCopiedInFrontOfThePlansOnTheServer) {
    entry("STORED")->保存方案到企业版数据库();
    // Called only for its wait: the stored plan has to be on the server before the copy is added.
    posted("SyncSRFangAn.php");
    const auto plan = ownPlan(2, 4, "A");
    plan->风格 = "中式;";
    server.putObject(account + "/企业版/Diy/2/A/封面_A.jpg", "cover");
    // The folder AB begins with the same letter as the plan A. Its cover must not be taken along,
    // so the list of copies below holds a single entry.
    server.putObject(account + "/企业版/Diy/2/AB/封面_AB.jpg", "other");
    shop().全部同步完成 = true;

    const auto added = finish(小程序数据::把普通方案添加到小程序(plan));
    const 方案信息类& copy = *added->方案数据;
    // STORED was saved straight to the server and not put into the shop's list, yet it is numbered
    // 1 behind the new copy.
    EXPECT_THAT(posted("SyncSRFangAnPaiXu"), ElementsAre(json::write(Order{{copy.小程序方案id, 0}, {"STORED", 1}})));
    EXPECT_EQ(posted("SyncSRFangAn.php").last(), json::write(added));
    // The style is cleared in the copy alone, which shows that the source plan is not shared with
    // it.
    EXPECT_TRUE(copy.风格.isNull() && copy.自定义标签.isNull());
    EXPECT_EQ(plan->风格, "中式;");
    EXPECT_FALSE(shop().全部同步完成);
    EXPECT_EQ(readFile(copy.返回完整路径_封面().local), "cover");
    EXPECT_THAT(storage.copied, ElementsAre(plan->返回完整路径_封面().key + " > " + copy.返回完整路径_封面().key));
    EXPECT_THAT(shown.overlayTexts, ElementsAre("检查方案完整性...", "正在加载《A》封面...", "正在添加到小程序..."));
    EXPECT_EQ(shown.openOverlays, 0);
}

// Two attempts fail at different steps, first for want of a cover and then at the script that
// fetches the plans. After both, the list is still empty and no overlay is left open. The third
// succeeds because the fault was set for one request only.
TEST_F(Storefront, NothingIsAddedWhenAStepFailsAndAnOfficialPlanCopiesNoMedia) {
    const auto plan = officialPlan(1);
    EXPECT_ANY_THROW(finish(小程序数据::把普通方案添加到小程序(plan))) << "its cover is not in storage";
    server.putObject(plan->返回完整路径_封面().key, "cover");
    server.fail("Get_zongSRFangAn.php", 1);
    EXPECT_ANY_THROW(finish(小程序数据::把普通方案添加到小程序(plan)));
    EXPECT_TRUE(shop().小程序方案s.empty());
    EXPECT_EQ(shown.openOverlays, 0);

    const auto added = finish(小程序数据::把普通方案添加到小程序(plan));
    EXPECT_FALSE(QFile::exists(added->方案数据->返回完整路径_封面().local));
    EXPECT_THAT(posted("Getmuluwenjian"), testing::IsEmpty());
}

TEST_F(Storefront, TheSharePictureFollowsStorage) {
    // The second round puts a wider picture under the same key, so a picture kept from the first
    // round would show the wrong width.
    for (const int width : {4, 8}) {
        QImage picture(width, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer file;
        ASSERT_TRUE(picture.save(&file, "JPG"));
        server.putObject(account + "/小程序/小程序分享图.jpg", file.data());
        finish(小程序数据::获取小程序分享图());
        EXPECT_EQ(企业版信息::小程序分享封面图.width(), width);
    }
    EXPECT_EQ(shown.overlayTexts.last(), "分享初始化中...");
    EXPECT_EQ(shown.openOverlays, 0);
}

TEST_F(Storefront, AShareIsLoggedAndItsFolderIsNeverTakenFromTheText) {
    setWallClock(DateTime(2025, 5, 1, 9, 5));
    // One path entry is left at its defaults and one is a video, so reading the record back has to
    // give the types -1 and 2.
    const Share share{.UserName = "花间",
                      .SeparatePicturePaths = {{}, {"a", "b", 查看素材类型::视频}},
                      .Order = {{Share::KindEnum::单独的, 0}}};
    share.保存分享记录("U", true);

    const Tavo分享& entry = *game.SaveInfo.分享记录.at(0);
    EXPECT_EQ(entry.类型, "方案");
    EXPECT_EQ(entry.分享人, demo::owner.phone);
    EXPECT_THAT(json::read<Share>(entry.Json).SeparatePicturePaths,
                ElementsAre(testing::Field(&Share::PathAndDataType::Type, -1),
                            testing::Field(&Share::PathAndDataType::Type, 2)));
    EXPECT_THAT(posted("SyncFenXiang"), ElementsAre(json::write(entry)));
    // Month, day and hour are written without leading zeros, while minutes and seconds keep two
    // digits.
    EXPECT_THAT(posted("SyncFenXiang", "创建时间"), ElementsAre("2025/5/1 9:05:00"));

    // The folder is built from the account and the uuid, and the path given in the text is
    // ignored. A uuid of ".." gives an empty path instead of one that climbs out of the folder.
    EXPECT_EQ(json::read<Tavo分享>("{'uuid': 'V', 'uuid文件夹路径': '/etc'}").uuid文件夹路径(),
              game.Cfg.数据根目录 + '/' + demo::owner.phone + "/分享记录/V");
    EXPECT_EQ(json::read<Tavo分享>("{'uuid': '..'}").uuid文件夹路径(), "");
}

} // namespace
} // namespace tavo::test
