/*
 * Runs the sharing of a plan to WeChat against the local server, from the tap on the plan's card
 * to the mini-program card in the outbox. The page describes the share in one frame, and the
 * server's reply to it leads to the logged share and the card. Each stage is read at its own
 * place: stored objects, frames, script requests and outbox. The tests follow the whole path, a
 * reply that comes after the page has closed, and a failing upload.
 */
#include "browse/browse_journey.h"
#include "data/share.h"
#include "host/outbox.h"
#include "link/media_transfer.h"
#include "platform/json/json.h"
#include "share/plan_share_page.h"

#include <QDir>

namespace tavo::test {
namespace {

using 文件网络传输::keyOf;
using 文件网络传输::图片宽850缩放加锐化;

// The same kind serves both ways: the page sends its share with it, and the server's reply carries
// it too.
constexpr int planShareKind = 1008;

class PlanShare : public BrowseJourney {
protected:
    static std::vector<QJsonObject> cards() { return Outbox::records("share-mini-program"); }

    // A null picture means that the outbox holds no jpg, so the card went out without one.
    static Picture cardPicture() {
        const QFileInfoList files = QDir(Outbox::folder()).entryInfoList({"*.jpg"});
        return files.isEmpty() ? Picture() : readPicture(files.first().filePath());
    }

    void openShare(const demo::Plan& plan) {
        const QString card = cardOf(user, plan);
        ASSERT_TRUE(user.has(card + " > R", "empty", false));
        user.tap(card + " > 分享");
    }

    Share sentShare() {
        // An ASSERT cannot be used in a function that returns a value. If no frame comes, value(0)
        // yields a default frame and the checks in the test fail instead.
        EXPECT_TRUE(eventually([&] { return !server.frames(planShareKind).isEmpty(); }));
        return json::read<Share>(server.frames(planShareKind).value(0).text());
    }

    // The login runs while the fixture is constructed, so every test body starts with a logged-in
    // device.
    Device& user = logIn();
};

TEST_F(PlanShare, AnEnterprisePlanIsCopiedSentLoggedAndHandedToWeChat) {
    openShare(demo::ownWeddingPlan);
    user.type("名称", "湖畔");
    user.type("介绍", "草坪仪式");
    user.tap("分享给微信好友");
    ASSERT_TRUE(user.sees("湖畔花园实景 已成功分享！"));

    const Share share = sentShare();
    EXPECT_EQ(server.frames(planShareKind).size(), 1);
    EXPECT_EQ(share.方案名称, "湖畔");
    QList<int> kinds;
    for (const auto& item : share.SeparatePicturePaths) {
        kinds << item.Type;
        // The texture address may end in an image-processing query, which is no part of the
        // object's key: "a.jpg?x" is cut to "a.jpg".
        for (const QString& address : {item.dataPath, item.TexturePath.section('?', 0, 0)}) {
            EXPECT_TRUE(keyOf(address).startsWith("ZvTavO/临时分享文件/")) << qPrintable(address);
            EXPECT_TRUE(server.object(keyOf(address))) << qPrintable(address);
        }
    }
    // The checks below index into this list, so a wrong order must end the test here: four
    // pictures, the video at 4 and the cover at 5.
    ASSERT_EQ(kinds, QList<int>({0, 0, 0, 0, 2, 1}));
    const auto& video = share.SeparatePicturePaths[4];
    EXPECT_EQ(video.TexturePath, video.dataPath + "_封面图" + 图片宽850缩放加锐化);
    EXPECT_EQ(share.SeparatePicturePaths[5].TexturePath, share.方案封面);

    ASSERT_TRUE(eventually([&] { return !server.scriptRequests("SyncFenXiang").isEmpty(); }));
    const QString id = server.scriptRequests("SyncFenXiang").first().field("唯一码");
    ASSERT_EQ(cards().size(), 1);
    // The typed name goes into the share record only; the card keeps the plan's own name but takes
    // the typed introduction.
    EXPECT_EQ(cards()[0].value("title").toString(), demo::ownWeddingPlan.name);
    EXPECT_EQ(cards()[0].value("description").toString(), "草坪仪式");
    EXPECT_EQ(cards()[0].value("page").toString(), "pages/project-view?scene=" + id);
    EXPECT_EQ(cardPicture().size(), QSize(400, 320));

    user.tap("确认");
    EXPECT_TRUE(eventually([] { return !UIManager::Sl实例->top(); }));
}

TEST_F(PlanShare, AReplyAfterThePageHasClosedStillLogsAndSendsTheCard) {
    server.ignoreFrames(planShareKind);
    const auto& official = GameManager::Sl实例->Cfg.Server方案信息类;
    const auto plan = *std::ranges::find(official, demo::coverlessVideoPlan.id, &方案信息类::id);
    openPage<单方案分享页面>(Picture(), plan);
    user.tap("分享给微信好友");

    const Share share = sentShare();
    ASSERT_EQ(share.SeparatePicturePaths.size(), 5);
    // An official plan is shared by the address of its source file, whereas the enterprise plan
    // above was copied to the temporary folder.
    EXPECT_EQ(share.SeparatePicturePaths[0].dataPath, plan->返回完整路径_源文件(查看素材类型::图片, 0).url);
    EXPECT_EQ(share.SeparatePicturePaths[4].TexturePath, share.方案封面);

    // This outlasts the page's wait for a reply, which the server was told to ignore.
    user.wait(20s);
    ASSERT_TRUE(user.sees("分享失败"));
    user.tap("确认");
    user.back();
    ASSERT_TRUE(user.misses("分享给微信好友"));

    // The reply's text becomes the uuid of the share. This one holds a step to the parent folder,
    // so it is logged as received but yields no folder path.
    server.push(demo::owner.phone, Frame{planShareKind, "../late"});
    ASSERT_TRUE(eventually([&] { return cards().size() == 1; }));
    EXPECT_TRUE(cardPicture().isNull());
    EXPECT_EQ(saveInfo().分享记录.back()->uuid, "../late");
    EXPECT_EQ(saveInfo().分享记录.back()->uuid文件夹路径(), "");
}

TEST_F(PlanShare, AStorageFailureSendsNothing) {
    openShare(demo::ownWeddingPlan);
    server.fail("临时分享文件");
    user.tap("分享给微信好友");
    EXPECT_TRUE(user.sees("分享失败"));
    EXPECT_TRUE(user.misses("*正在分享"));
    // The frame follows the upload, so a failed upload must leave none behind.
    EXPECT_TRUE(server.frames(planShareKind).isEmpty());
}

} // namespace
} // namespace tavo::test
