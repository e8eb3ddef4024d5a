/*
 * Drives the composer that shares an order's content and the page that lists former shares,
 * through a simulated device against a test server. A share is followed along its whole way:
 * blocks are built and ordered on the screen, media are copied in storage, frame 1007 goes to the
 * server, and a card lands in the outbox. The tests of the list look at the Qt Quick items
 * themselves, to see which exist, where they are placed and whether they are used again.
 */
#include "data/game_manager.h"
#include "driver/scene.h"
#include "host/outbox.h"
#include "journey/journey.h"
#include "link/media_transfer.h"
#include "link/messages.h"
#include "link/refresh_handlers.h"
#include "platform/json/json.h"
#include "services/store/store.h"
#include "share/share_record.h"
#include "toolkit/component.h"
#include "toolkit/window.h"

#include <QDeadlineTimer>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

namespace tavo::test {
namespace {

class ContentShare : public Journey {
protected:
    void openComposer() {
        user.tap({"小心心", "已归档"});
        user.tap("已归档_滚动条 > " + demo::confirmedOrder.visitCode());
        user.tap("前台订单详情 > 分享");
    }

    /// A picture can be chosen once it has loaded.
    void choose(int place) {
        // An ASSERT in a helper leaves the helper alone: the tile is then not tapped, but the test
        // itself runs on.
        const QString tile = format("多选开关#{0}", place);
        ASSERT_TRUE(user.has(tile + " > 图", "empty", false));
        user.tap(tile);
    }

    void confirmChoice() {
        user.tap("从档期里选择添加图集 > 确定");
        // The chooser has to be gone before the next tap, which is meant for the page beneath it.
        ASSERT_TRUE(user.misses("从档期里选择添加图集"));
    }

    // Initialised with the fixture, so every test here begins with a user who is logged in.
    Device& user = logIn();
};

using ContentShareGallery = ContentShare;

// The alias is the same fixture under another suite name, by which a test filter can tell these
// tests apart.
TEST_F(ContentShareGallery, BlocksGoOutInTheirOrderOnTheScreenAndCanBeSharedAgain) {
    openComposer();
    EXPECT_TRUE(user.sees("空提示"));
    user.screenshot("内容分享-空");
    // A text block that is still empty keeps the share button disabled.
    user.tap("添加文字");
    EXPECT_TRUE(user.has("去分享", "enabled", false));
    user.type("文字输入", "白绿色系\n草坪仪式");

    user.tap({"添加图集", "图集 > 添加"});
    choose(0);
    user.tap("设计图");
    user.settle();
    choose(3); // The video.
    // The count takes in the choice made before the tab was changed.
    EXPECT_TRUE(user.sees("已选2/20"));
    user.screenshot("内容分享-选图");
    confirmChoice();

    user.tap({"添加图文", "进入选图btn"});
    choose(1);
    // A block of picture and text takes a single picture, so the other tiles are disabled once one
    // is chosen.
    EXPECT_TRUE(user.has("多选开关#0", "enabled", false));
    confirmChoice();
    // Blocks were added as text, gallery, picture with text. Two moves take the last to the top,
    // where it no longer offers a move up, and the order becomes picture with text, text, gallery:
    // the kinds 1, 0, 2 expected below.
    user.tap({"图文模板 > 向上", "图文模板 > 向上"});
    EXPECT_TRUE(user.misses("图文模板 > 向上"));
    user.screenshot("内容分享");

    // The second tap of the pair must not send a second share, hence exactly one frame.
    user.doubleTap("去分享");
    EXPECT_TRUE(user.sees("是否立即查看分享?"));
    ASSERT_EQ(server.frames(1007).size(), 1);
    const auto share = json::read<Share>(server.frames(1007)[0].text());
    std::vector<int> kinds;
    for (const Share::TypeRecord& block : share.Order)
        kinds.push_back(static_cast<int>(block.Kind));
    EXPECT_THAT(kinds, testing::ElementsAre(1, 0, 2));
    EXPECT_EQ(share.Texts, QStringList{"白绿色系<br/>草坪仪式"});
    EXPECT_EQ(share.UserName, demo::company);
    // The gallery is the first entry of Combined, and the video was the second choice in it.
    const Share::PathAndDataType& video = share.Combined.at(0).at(1);
    const QString copy = 文件网络传输::keyOf(video.dataPath);
    // The share refers to copies in a temporary folder. The video's cover has to be there as well,
    // under the same key with a suffix, because the texture path is built from it.
    EXPECT_TRUE(copy.startsWith("ZvTavO/临时分享文件/") && server.object(copy) && server.object(copy + "_封面图"));
    EXPECT_EQ(video.TexturePath, video.dataPath + "_封面图" + 文件网络传输::图片宽850缩放加锐化);

    const QString page = "pages/h5-view?scene=" + saveInfo().分享记录.back()->uuid;
    EXPECT_EQ(Outbox::records("share-mini-program").at(0)["page"].toString(), page);
    user.tap({"对话框 > 确定", "模拟卡片 > 确定"});
    EXPECT_TRUE(user.reads("分享记录cell#0 > 剩余时间", "剩余有效期："));
    EXPECT_TRUE(user.reads("分享记录cell#0 > 剩余天数", "30天"));
    EXPECT_TRUE(user.has("分享记录cell#0 > 首张预览图", "empty", false));
    user.screenshot("分享记录");
    user.tap("分享记录cell#0 > 分享");
    ASSERT_TRUE(user.sees("模拟卡片 > 陈嘉树&林晚晴"));
    // Sharing again from the record sends a second card that opens the same page.
    EXPECT_EQ(Outbox::records("share-mini-program").at(1)["page"].toString(), page);
}

TEST_F(ContentShare, AStorageFailureSendsNothingAndTextAloneStillGetsItsCard) {
    openComposer();
    user.tap({"添加图文", "进入选图btn", "设计图"});
    user.settle();
    choose(0);
    confirmChoice();
    // Every HEAD request to storage now fails, so sharing must stop before frame 1007 is sent.
    server.fail("HEAD /");
    user.tap("去分享");
    EXPECT_TRUE(user.sees("分享失败"));
    EXPECT_TRUE(server.frames(1007).isEmpty());
    server.clearFaults();

    // Once the picture block is deleted, the share has no media left and goes through with its
    // text alone.
    user.tap({"对话框 > 确定", "删除组合", "对话框 > 确定", "添加文字"});
    user.type("文字输入", "你好");
    user.tap("去分享");
    EXPECT_TRUE(user.sees("模拟卡片"));
    EXPECT_TRUE(user.misses("订单内容分享小程序"));
}

TEST_F(ContentShare, APendingReplyHoldsOffTapsForItsTimeLimitOnlyAndTheCardNeedsNoPicture) {
    openComposer();
    user.tap("添加文字");
    user.type("文字输入", "你好");
    // The frames still arrive and are counted, but get no reply.
    server.ignoreFrames(1007);
    user.tap("去分享");
    ASSERT_TRUE(eventually([&] { return server.frames(1007).size() == 1; }));
    // The limit is 20 seconds: at 19 a tap is still held off and no failure shows, and one second
    // later the failure appears.
    user.wait(19s);
    user.tapAt(user.place("去分享").center());
    // Messages arrive in the order they were sent, so once the server has this one, a second share
    // sent by the tap would have been counted too.
    sendMessage(AgreementType::心跳检测, {"1"}); // It follows whatever the tap sent.
    ASSERT_TRUE(eventually([&] { return !server.frames(-1001).isEmpty(); }));
    EXPECT_EQ(server.frames(1007).size(), 1);
    EXPECT_TRUE(user.misses("分享失败"));

    user.wait(1s);
    EXPECT_TRUE(user.sees("分享失败"));
    server.clearFaults();
    server.removeObject(format("ZvTavO/用户/{0}/小程序/小程序分享图.jpg", demo::owner.phone));
    user.tap({"对话框 > 确定", "去分享"});
    EXPECT_TRUE(eventually([&] { return server.frames(1007).size() == 2; }));
    // Neither a block nor the storefront has a picture for the card.
    ASSERT_TRUE(eventually([] { return Outbox::records("share-mini-program").size() == 1; }));
    EXPECT_TRUE(QDir(Outbox::folder()).entryList({"*.jpg"}).isEmpty());
    EXPECT_TRUE(user.misses("订单内容分享小程序"));
}

TEST_F(ContentShare, ARecycledRecordRowKeepsNothingOfItsFormerRecord) {
    const QString orderPicture = format("图片_{0}_1.jpg", demo::picturesOnlyPlan.name);
    // The order's picture comes a second late, so the row is given to another record while the
    // picture is on its way.
    server.slowDown(orderPicture, 1s);
    // The last record searched for gets no cover of its own, so any picture in its row would be a
    // former record's.
    server.fail(format("封面_{0}.jpg", demo::coverlessVideoPlan.name));
    // One row at a time, so that each search gives the row the same cell.
    user.tap({"底部导航 > 我的", "打开分享记录", "进入搜索"});
    user.type("搜索框", demo::fullPlan.name);
    EXPECT_TRUE(user.has("分享记录cell#0 > 首张预览图", "empty", false));

    user.type("搜索框", "晚晴");
    EXPECT_TRUE(user.sees("分享记录cell#0 > 订单小标签"));
    // The plan's picture must be gone at once, before the order's has come.
    EXPECT_TRUE(user.has("分享记录cell#0 > 首张预览图", "empty", true));
    // A stage let go and set again in one turn, as two bindings of the row may, still shows in a tag of its own.
    {
        QQuickItem* row = scene::find("分享记录cell#0").value(0);
        ASSERT_TRUE(row);
        const QString stage = row->property("stage").toString();
        row->setProperty("stage", "");
        row->setProperty("stage", stage);
        user.settle();
        ASSERT_TRUE(user.sees("分享记录cell#0 > 订单小标签"));
        EXPECT_EQ(user.place("分享记录cell#0 > 内容1").right() + 5, user.place("分享记录cell#0 > 订单小标签").left());
    }
    // Proves that the late picture was really requested; otherwise the wait at the end would show
    // nothing.
    ASSERT_FALSE(server.bucketRequests(orderPicture).isEmpty());
    user.type("搜索框", demo::coverlessVideoPlan.name);
    EXPECT_TRUE(user.reads("分享记录cell#0 > 归属人", QString(demo::administrator.nickname).right(1)));
    EXPECT_EQ(user.count("分享记录cell#0 > 订单小标签"), 0);

    // Long enough for the order's picture to have come, had anyone still waited for it.
    const QDeadlineTimer late(2s);
    // Two seconds outlast the picture's delay of one, and waiting this way lets events be handled
    // meanwhile.
    ASSERT_TRUE(eventually([&] { return late.hasExpired(); }));
    EXPECT_TRUE(user.has("分享记录cell#0 > 首张预览图", "empty", true));
}

TEST_F(ContentShare, RecordRowsAndTheSearchFieldAreMadeOfNoMoreThanShows) {
    // Finds items by their existence, hidden ones included, so a part that was made and merely
    // hidden is caught.
    const auto made = [](const QString& name) {
        return ui::Window::instance().quickWindow().contentItem()->findChildren<QQuickItem*>(name);
    };
    user.tap({"底部导航 > 我的", "打开分享记录"});
    ASSERT_TRUE(user.sees("分享记录cell#3"));
    EXPECT_TRUE(made("搜索框").isEmpty());
    int stages = 0;
    for (const QQuickItem* row : made("分享记录cell")) {
        EXPECT_EQ(row->findChildren<QQuickItem*>("类型").size(), 1);
        // A plan's row has no stage, and makes no tag for one.
        for (const QQuickItem* stage : row->findChildren<QQuickItem*>("订单小标签")) {
            EXPECT_TRUE(stage->isVisible());
            ++stages;
        }
        for (const QQuickItem* item : row->findChildren<QQuickItem*>()) {
            EXPECT_FALSE(item->inherits("QQuickLayout")) << item->metaObject()->className();
            if (item->inherits("QQuickText"))
                EXPECT_NE(item->property("textFormat").toInt(), Qt::RichText) << qPrintable(item->objectName());
            // The row makes and places its parts itself, with no binding to evaluate; only the stage comes from the
            // tag that every order shows it in.
            if (item->objectName() != "订单小标签")
                EXPECT_EQ(qmlContext(item), nullptr) << qPrintable(item->objectName());
        }
    }
    // Without any tag the checks in the loop above would pass unseen.
    EXPECT_GT(stages, 0);

    // Where columns and rows of layouts placed them.
    const QRectF order = user.place("分享记录cell#1");
    // Positions are taken relative to the row's top left corner, so they do not depend on where
    // the list has put the row.
    const auto place = [&](const char* name) {
        return user.place(QString("分享记录cell#1 > ") + name).translated(-order.topLeft());
    };
    // A square of 24 that ends 14 before the row's right edge: 24 + 14 = 38.
    EXPECT_EQ(place("归属人"), QRectF(order.width() - 38, 14, 24, 24));
    EXPECT_EQ(place("首张预览图"), QRectF(14, 48, 96, 76));
    EXPECT_EQ(place("内容1").right() + 5, place("订单小标签").left());
    EXPECT_EQ(place("订单小标签").right(), order.width() - 14);
    EXPECT_EQ(place("内容2").top(), place("内容1").bottom() + 3);
    EXPECT_EQ(place("分享").right(), order.width() - 14);
    // The days left follow their words on one baseline.
    const auto baseline = [&](const char* name) {
        // The offset counts from the item's own top. The two texts differ in height, so comparing
        // their tops would not show whether they share a line.
        return place(name).top() + user.property(QString("分享记录cell#1 > ") + name, "baselineOffset").toReal();
    };
    EXPECT_EQ(place("剩余天数").left(), place("剩余时间").right());
    EXPECT_EQ(baseline("剩余天数"), baseline("剩余时间"));
    EXPECT_GT(place("剩余天数").height(), place("剩余时间").height());

    // Once made, the field keeps its text while it is away.
    user.tap("进入搜索");
    user.type("搜索框", "晚晴");
    user.tap({"退出搜索", "进入搜索"});
    EXPECT_TRUE(user.reads("搜索框", "晚晴"));
    // The text that was kept filters again at once: one row shows without any new typing.
    EXPECT_EQ(user.count("分享记录cell"), 1);
    EXPECT_EQ(made("搜索框").size(), 1);
}

TEST_F(ContentShare, ARecordTabIsMadeWhenItIsFirstShownAndKeptFromThen) {
    const auto lists = [] {
        std::vector<const QQuickItem*> found;
        for (const QQuickItem* item : ui::Window::instance().quickWindow().contentItem()->findChildren<QQuickItem*>()) {
            // Picks out lists that have one item between them and "Content", and passes over those
            // that lie directly in it.
            if (item->inherits("QQuickFlickable") && item->parentItem() &&
                item->parentItem()->objectName() != "Content" && item->parentItem()->parentItem() &&
                item->parentItem()->parentItem()->objectName() == "Content")
                found.push_back(item); // Made by a page's loader.
        }
        return found;
    };
    user.tap({"底部导航 > 我的", "打开分享记录"});
    ASSERT_TRUE(user.sees("分享记录cell#0"));
    // The list shown at first is not one of these, so none is found until another tab is tapped.
    EXPECT_TRUE(lists().empty());

    // The tab's rows are there as soon as the tap has been taken.
    user.tap("订单分享");
    // Read right after the tap, without waiting, so the list has to be made while the tap is
    // handled.
    ASSERT_EQ(lists().size(), 1);
    EXPECT_GT(lists().front()->property("count").toInt(), 0);
    EXPECT_TRUE(user.reads("分享记录cell#0 > 类型", "订单"));
    const QQuickItem* orders = lists().front();

    user.tap("方案分享");
    EXPECT_TRUE(user.reads("分享记录cell#0 > 类型", "方案"));
    user.tap({"全部", "订单分享"});
    ASSERT_EQ(lists().size(), 2);
    // The same object, not an equal one: coming back to the tab must neither make a third list nor
    // replace this one.
    EXPECT_EQ(std::ranges::count(lists(), orders), 1);
    EXPECT_TRUE(user.reads("分享记录cell#0 > 类型", "订单"));
}

// The rows of a closed page wait for its next opening, which need not make them: they hold no picture meanwhile, and
// show that opening's records alone, as they are then.
TEST_F(ContentShare, TheRowsOfAClosedPageShowTheNextOpeningsRecords) {
    // Applies a change as though another user's edit had just been pushed to this device.
    const auto live = [](企业版刷新分类 category, const QStringList& details) {
        其他用户修改调用刷新功能::apply(企业版Socket通讯内容Json::toAll(category, details));
    };
    const auto holdsNothing = [&](const QList<QQuickItem*>& rows) {
        user.settle();
        // Deletions put off by deleteLater() are carried out here, so that objects already given
        // up are not found among the row's children.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QQuickItem* row : rows) {
            EXPECT_TRUE(ui::Item(row, nullptr).child("首张预览图").get("empty").toBool());
            for (QObject* object : row->findChildren<QObject*>())
                EXPECT_EQ(dynamic_cast<ui::Component*>(object), nullptr);
        }
    };
    user.tap({"底部导航 > 我的", "打开分享记录"});
    ASSERT_TRUE(user.sees("分享记录cell#3"));
    // The pointers are kept to tell later whether the next opening shows these very items or new
    // ones.
    const QList<QQuickItem*> rows = shownObjects("分享记录cell");
    ASSERT_EQ(rows.size(), 4);
    ASSERT_TRUE(user.has("分享记录cell#0 > 首张预览图", "empty", false));
    user.back();
    ASSERT_TRUE(user.misses("查看分享记录"));
    holdsNothing(rows);

    // A copy, so the stored schedule keeps its old name until the change is applied through
    // live().
    档期信息 renamed = *saveInfo().总档期.find(demo::confirmedOrder.code());
    renamed.信息表.新郎 = "周子墨";
    live(企业版刷新分类::档期数据同步, {json::write(renamed)});
    user.tap("打开分享记录");
    ASSERT_TRUE(user.sees("分享记录cell#3"));
    EXPECT_EQ(shownObjects("分享记录cell"), rows);
    EXPECT_TRUE(user.sees("周子墨&林晚晴"));
    EXPECT_EQ(user.count("分享记录cell > 订单小标签"), 1);
    user.back();

    // Two different losses: the order goes while its share record stays, and a plan's share record
    // goes from the server. Of four rows three remain, and the order's row shows a notice with an
    // empty second line.
    live(企业版刷新分类::删除档期或浏览记录或账单, {"档期", demo::confirmedOrder.code()});
    server.withStore([](services::Store& store) {
        store.records.remove(services::RecordKind::Share, demo::owner.phone, demo::planShare);
    });
    user.tap("打开分享记录");
    ASSERT_TRUE(user.sees("该订单已被删除！"));
    EXPECT_EQ(user.count("分享记录cell"), 3);
    EXPECT_TRUE(user.misses("分享记录cell > 订单小标签"));
    EXPECT_TRUE(user.misses("周子墨&林晚晴"));
    EXPECT_TRUE(user.misses(qPrintable(format("方案《{0}》分享", demo::fullPlan.name))));
    EXPECT_TRUE(user.reads("分享记录cell#0 > 内容1", "该订单已被删除！"));
    EXPECT_TRUE(user.reads("分享记录cell#0 > 内容2", ""));
    user.back();
    user.tap({"进入设置页面", "退出登录", "对话框 > 确定"});
    // Logging out restarts the app, so the staff member below logs in on a newly started device.
    ASSERT_TRUE(eventually([&] { return user.desktop.restarts == 1; }));

    // A member sees their own shares only.
    Device& staff = start();
    submitLogin(staff, demo::staff.phone);
    staff.perform("loaded", {});
    staff.tap({"底部导航 > 我的", "打开分享记录"});
    ASSERT_TRUE(staff.sees("分享记录cell#0"));
    EXPECT_EQ(staff.count("分享记录cell"), 1);
    EXPECT_TRUE(staff.reads("分享记录cell#0 > 内容1", format("方案《{0}》分享", demo::psdPlan.name)));
    EXPECT_TRUE(staff.reads("分享记录cell#0 > 归属人", QString(demo::staff.nickname).right(1)));
}

TEST_F(ContentShare, RecordsAreSearchedAndExpire) {
    user.tap({"底部导航 > 我的", "打开分享记录", "进入搜索"});
    // An open search without text lists no records, not all of them.
    EXPECT_TRUE(user.misses("分享记录cell"));
    user.type("搜索框", "晚晴");
    EXPECT_TRUE(user.sees("陈嘉树&林晚晴"));
    EXPECT_EQ(user.count("分享记录cell"), 1);
    user.type("搜索框", demo::coverlessVideoPlan.name);
    EXPECT_TRUE(user.sees("已过期！"));
    // An expired record can be neither shared again nor opened, and shows no stage.
    EXPECT_EQ(user.count("分享记录cell > 分享") + user.count("分享记录cell > 订单小标签"), 0);
    // What it shared is dimmed, as it can no longer be opened.
    const QList<QQuickItem*> rows = shownObjects("分享记录cell");
    ASSERT_EQ(rows.size(), 1);
    const QQuickItem* row = rows.front();
    EXPECT_FALSE(row->findChild<QQuickItem*>("进入查看")->isEnabled());
    // Opacity multiplies from parent to child, so the factors are gathered up to the row, whose
    // own is left out. A part dimmed both by itself and through its parent would give 0.55 * 0.55
    // = 0.3025 and fail.
    const auto opacityWithinTheRow = [&](const char* name) {
        double opacity = 1;
        for (const QQuickItem* item = row->findChild<QQuickItem*>(name); item != row; item = item->parentItem())
            opacity *= item->opacity();
        return opacity;
    };
    for (const char* name : {"首张预览图", "内容1", "内容2", "素材数量"})
        EXPECT_DOUBLE_EQ(opacityWithinTheRow(name), 0.55) << name;

    const ShareRecord record(saveInfo().分享记录.front());
    // A begun day counts as a whole one: with an hour left the answer is 1, and at exactly 30 days
    // it is 0.
    EXPECT_EQ(record.daysLeft(record.当前分享->time.addDays(30) - 1h), 1);
    EXPECT_EQ(record.daysLeft(record.当前分享->time.addDays(30)), 0);
}

} // namespace
} // namespace tavo::test
