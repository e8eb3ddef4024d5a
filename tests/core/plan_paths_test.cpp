/*
 * Pins down the address, local path and storage key that a plan gives for its pictures, panorama,
 * video and cover. The fixture sets a short public prefix and account, planAt builds a plan for
 * one location, and brief shortens the result so that a table of expected strings stays readable.
 * Later tests cover indexes, texts read from JSON whose parts would leave the plan's folder, and
 * local copies that are older than the upload. Asking for a path has effects of its own here: it
 * may write a log line or drop a stale file.
 */
#include "core_fixture.h"
#include "data/transfer_list.h"
#include "plan_fixture.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "platform/settings.h"

#include <QDateTime>

namespace tavo::test {
namespace {

using enum 查看素材类型;

class PlanPaths : public DeviceTest {
protected:
    PlanPaths() {
        // This prefix opens the expected addresses of uploaded files, as in "B/ZvTavO/…", while
        // the account shows up as "~/A/" in local paths. The folders are set up last, once the
        // account is known.
        settings().storagePublic = "B/";
        game.企业版所属账号 = "A";
        Config::设置目录();
    }

    // Official plans start without a diyID and own ones with "2/", and only then is the location
    // overwritten, so even Place(9) has a diyID to show in its key. The double semicolon in the
    // pictures is deliberate: the empty piece is not counted, so index 1 is b.jpg.
    static 方案信息类 planAt(Place place, const QString& storefrontId = {}) {
        方案信息类 plan = place == Place::Oss官方 ? *officialPlan(1) : *ownPlan(2, 1);
        plan.地址位置_ = place;
        plan.小程序方案id = storefrontId;
        plan.图片 = "a.jpg;;b.jpg;";
        plan.全景图 = "s.jpg;";
        plan.视频 = "v.mp4;";
        return plan;
    }

    /// The address and the local path, with "~" for the data root.
    QString brief(const MediaPath& path) const {
        // The replacement covers the address too, because a purely local plan gives the same file
        // path for both.
        return QString(path.url + " " + path.local).replace(game.Cfg.数据根目录, "~");
    }
};

TEST_F(PlanPaths, EachLocationHasItsOwn) {
    struct Case {
        Place place;
        QString storefrontId, picture, key, cover, panoramaThumbnail, videoThumbnail;
    };
    // Marks a thumbnail that is expected to fall back to the plan's cover; orCover swaps it for
    // the row's cover text. An empty string could not serve, since a thumbnail may really come out
    // empty.
    const QString asCover = "=";
    const Case cases[] = {
        {Place::Oss官方, "", "B/ZvTavO/婚礼素材方案/P/图片_P_b.jpg ~/Cache/P/图片_P_b.jpg",
         "ZvTavO/婚礼素材方案/P/图片_P_b.jpg", "B/ZvTavO/婚礼素材方案/P/封面_P.jpg ~/Cache/P/封面_P.jpg", asCover,
         asCover},
        {Place::本地, "", "~/A/Diy/2/P/图片_P_b.jpg ~/A/Diy/2/P/图片_P_b.jpg", "2/P/图片_P_b.jpg",
         "~/A/Diy/2/P/封面_P.jpg ~/A/Diy/2/P/封面_P.jpg", asCover, asCover},
        {Place::本地上传Oss, "", "B/ZvTavO/用户/A/企业版/Diy/2/P/图片_P_b.jpg ~/A/Diy/2/P/图片_P_b.jpg",
         "ZvTavO/用户/A/企业版/Diy/2/P/图片_P_b.jpg",
         "B/ZvTavO/用户/A/企业版/Diy/2/P/封面_P.jpg ~/A/Diy/2/P/封面_P.jpg", asCover,
         "B/ZvTavO/用户/A/企业版/Diy/2/P/视频_P_v.mp4_封面图 ~/A/Diy/2/P/视频_P_v.mp4_封面图"},
        {Place::绝对路径, "", "b.jpg b.jpg", "2/P/图片_P_b.jpg", "2/P/封面_P.jpg ", "s.jpg s.jpg",
         "v.mp4_封面图 v.mp4_封面图"},
        {Place::档期设计效果图, "", "B/ZvTavO/用户/A/企业版/档期数据/b.jpg ~/A/档期数据/b.jpg",
         "ZvTavO/用户/A/企业版/档期数据/b.jpg", "2/P/封面_P.jpg ",
         "B/ZvTavO/用户/A/企业版/档期数据/s.jpg ~/A/档期数据/s.jpg",
         "B/ZvTavO/用户/A/企业版/档期数据/v.mp4_封面图 ~/A/档期数据/v.mp4_封面图"},
        {Place(9), "", " ", "2/P/图片_P_b.jpg", "2/P/封面_P.jpg ", " ", " "},
        {Place::Oss官方, "M", "B/ZvTavO/婚礼素材方案/P/图片_P_b.jpg ~/A/小程序目录/M/P/图片_P_b.jpg",
         "ZvTavO/婚礼素材方案/P/图片_P_b.jpg", "B/ZvTavO/婚礼素材方案/P/封面_P.jpg ~/A/小程序目录/M/P/封面_P.jpg",
         asCover, "B/ZvTavO/婚礼素材方案/P/视频_P_v.mp4_封面图 ~/A/小程序目录/M/P/视频_P_v.mp4_封面图"},
        {Place::本地上传Oss, "M", "B/ZvTavO/用户/A/小程序/M/2/P/图片_P_b.jpg ~/A/小程序目录/M/2/P/图片_P_b.jpg",
         "ZvTavO/用户/A/小程序/M/2/P/图片_P_b.jpg",
         "B/ZvTavO/用户/A/小程序/M/2/P/封面_P.jpg ~/A/小程序目录/M/2/P/封面_P.jpg", asCover,
         "B/ZvTavO/用户/A/小程序/M/2/P/视频_P_v.mp4_封面图 ~/A/小程序目录/M/2/P/视频_P_v.mp4_封面图"},
        {Place::本地, "M", "~/A/小程序目录/M/2/P/图片_P_b.jpg ~/A/小程序目录/M/2/P/图片_P_b.jpg", "2/P/图片_P_b.jpg",
         "~/A/小程序目录/M/2/P/封面_P.jpg ~/A/小程序目录/M/2/P/封面_P.jpg", asCover, asCover},
    };
    for (const Case& expected : cases) {
        // The loop goes on after a failed EXPECT, so the trace tells which row it belongs to.
        SCOPED_TRACE(expected.picture.toStdString());
        const 方案信息类 plan = planAt(expected.place, expected.storefrontId);
        const auto orCover = [&](const QString& text) { return text == asCover ? expected.cover : text; };
        EXPECT_EQ(brief(plan.返回完整路径_源文件(图片, 1)), expected.picture);
        EXPECT_EQ(plan.返回完整路径_源文件(图片, 1).key, expected.key);
        EXPECT_EQ(brief(plan.返回完整路径_封面()), expected.cover);
        // A picture's thumbnail has the same address and local path as its source, unlike those of
        // panoramas and videos, which have columns of their own.
        EXPECT_EQ(brief(finish(plan.返回完整路径_缩略图(图片, 1))), expected.picture);
        EXPECT_EQ(brief(finish(plan.返回完整路径_缩略图(全景图, 0))), orCover(expected.panoramaThumbnail));
        EXPECT_EQ(brief(finish(plan.返回完整路径_缩略图(视频, 0))), orCover(expected.videoThumbnail));
        // Only official plans have a PSD preview address; for the others the result is empty.
        EXPECT_EQ(plan.返回psd预览图(), plan.isOfficial() ? "B/ZvTavO/婚礼素材方案/P/PSD预览图_P.jpg" : "");
    }
}

TEST_F(PlanPaths, ALocalVideoShowsItsOwnCoverWhenThereIsOne) {
    const 方案信息类 plan = planAt(Place::本地);
    // The cover's name is the video's own local path with a suffix. The same plan without this
    // file shows the plan's cover instead, as the 本地 row of the table expects, so the file has to
    // be written before the thumbnail is asked for.
    const QString cover = plan.返回完整路径_源文件(视频, 0).local + "_封面图";
    writeFile(cover, "x");
    EXPECT_EQ(finish(plan.返回完整路径_缩略图(视频, 0)).local, cover);
}

TEST_F(PlanPaths, IndexesCountTheItemsAsLastSplit) {
    方案信息类 plan = planAt(Place::Oss官方);
    // An index below zero or past the end gives an empty path and a log line with the index. The
    // video list has one entry, so 1 is already too far.
    EXPECT_EQ(plan.返回完整路径_源文件(图片, -1), MediaPath());
    EXPECT_EQ(finish(plan.返回完整路径_缩略图(视频, 1)), MediaPath());
    EXPECT_TRUE(logged("索引错误=-1") && logged("索引错误=1"));

    // The split list is kept, so a changed text shows only once it is asked for with true. An
    // emptied text is the exception and gives an empty list at once.
    plan.图片 = "c.jpg;";
    EXPECT_EQ(plan.Get图片集(), QStringList({"a.jpg", "b.jpg"}));
    EXPECT_EQ(plan.Get图片集(true), QStringList{"c.jpg"});
    plan.图片 = "";
    EXPECT_THAT(plan.Get图片集(), testing::IsEmpty());
}

TEST_F(PlanPaths, NoReceivedTextLeadsOutOfThePlansFolder) {
    // Each text breaks one part of the path: the name, diyID, picture or storefront id. With diyID
    // '1' and name '2' the missing slash is the trouble, since the two would run together as "12"
    // instead of "1/2".
    const char* const plans[] = {
        R"({'名称': '..', '图片': 'a', '地址位置_': 0})",
        R"({'名称': '', '图片': 'a', 'diyID': '2/', '地址位置_': 2})",
        R"({'名称': 'a/b', '图片': 'a', 'diyID': '2/', '地址位置_': 1})",
        R"({'名称': 'P', '图片': 'a', 'diyID': '../', '地址位置_': 2})",
        R"({'名称': '2', '图片': 'a', 'diyID': '1', '地址位置_': 2})",
        R"({'名称': 'P', '图片': '/../../../Tavo.cfg', '地址位置_': 0})",
        R"({'名称': 'P', '图片': '\\..\\..\\x', '地址位置_': 0})",
        R"({'名称': 'P', '图片': 'a', '小程序方案id': '..', '地址位置_': 0})",
        R"({'名称': 'P', '图片': '../x', '地址位置_': 4})",
        R"({'名称': 'P', '图片': '/etc/passwd', '地址位置_': 3})",
    };
    for (const char* text : plans) {
        const qsizetype lines = logLines().size();
        // The path is asked of a clone, so a copied plan has to refuse just as the one that was
        // read. Counting lines around the call proves one log entry for each text, not merely one
        // somewhere.
        EXPECT_EQ(json::read<方案信息类>(text).克隆()->返回完整路径_源文件(图片, 0), MediaPath()) << text;
        EXPECT_EQ(logLines().size(), lines + 1) << text;
    }
}

TEST_F(PlanPaths, ACopyOlderThanTheUploadIsDroppedUnlessItIsStillToBeUploaded) {
    方案信息类 plan = planAt(Place::本地上传Oss);
    const QString file = plan.返回完整路径_封面().local;
    writeFile(file, "x");
    // The question is also the action: asking for the cover's path is what removes a stale copy.
    // The file is written once, so the check that expects it gone has to come last.
    const auto survives = [&] { return QFile::exists(plan.返回完整路径_封面().local); };
    // Not every file system records a birth time, hence the fallback to the last change.
    const QFileInfo info(file);
    const DateTime made = DateTime::from(info.birthTime().isValid() ? info.birthTime() : info.lastModified());

    // The last microsecond of the second in which the file was made. For a file made at 5.2 s this
    // is 5.999999 s: later than the file, yet the copy stays, so times within one second count as
    // equal.
    plan.创建时间 = made.wholeSeconds() + 999999us;
    EXPECT_TRUE(survives()) << "within the same second";

    // From here on the plan is newer than the file by a full second, and only an upload still owed
    // keeps the copy.
    plan.创建时间 = made + 1s;
    plan.上传完成 = false;
    EXPECT_TRUE(survives());
    // The clone has to be taken while 上传完成 is still false, as it stands in for the listed plan.
    // The key 2 is the business number from diyID "2/".
    game.SaveInfo.Local方案信息类[2] = {plan.克隆()};
    plan.上传完成 = true;
    EXPECT_TRUE(survives()) << "the listed plan is unfinished";
    game.SaveInfo.Local方案信息类.clear();
    // "2/1" is the plan's diyID followed by its id, which ties the failed transfer to this plan.
    传输列表信息::传输失败 = {std::make_shared<传输任务>(传输任务{"P", "2/1", {}})};
    EXPECT_TRUE(survives()) << "its upload may be retried";

    传输列表信息::传输失败.clear();
    EXPECT_FALSE(survives());
}

} // namespace
} // namespace tavo::test
