/*
 * Drives the app through the pages that link visits to orders and show the likes of a visit, and
 * checks three places: the screen, the records behind saveInfo() and the lists the server returns.
 * Lookups by code give shared pointers to live records, so a test can change one before a page
 * opens and later compare by identity which visit an order holds. Server checks are repeated until
 * they agree, because the stored state may follow a tap with a delay. Some tests reach a page by
 * tapping, others open it directly with a record they have prepared.
 */
#include "../browse/browse_journey.h"
#include "link/script_queue.h"
#include "orders/front_desk_page.h"
#include "orders/liked_list_page.h"
#include "orders/visit_links.h"
#include "platform/json/json.h"
#include "shell/plan_pictures.h"
#include "toolkit/window.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace tavo::test {
namespace {

class Visits : public BrowseJourney {
protected:
    static std::shared_ptr<浏览记录> visit(const QString& code) { return saveInfo().总浏览记录.find(code); }
    static std::shared_ptr<档期信息> order(const demo::Order& order) { return saveInfo().总档期.find(order.code()); }

    // A failed assertion here leaves this helper and not the calling test, which then goes on with
    // its next line.
    static void openTile(User& user, int index) {
        const QString tile = QString("素材缩略图#%1").arg(index);
        ASSERT_TRUE(user.has(tile + " > 缩略图", "empty", false));
        user.tap(tile);
    }

    /// Waits until the server has the order with the visit that it has here, and that visit with as many likes.
    bool serverAgreesOn(const demo::Order& which) {
        // Finds the server's copy of a local record by its code, with the record type deduced from
        // the second argument. The result is null when the reply has no such code, hence the test
        // of itsVisit before its likes are counted.
        const auto stored = [&]<typename Record>(const char* script, const Record& local) {
            const QString reply = server.runScript(script, {{"tel", demo::owner.phone}});
            for (const auto& record : json::read<List<Record>>(reply)) {
                if (record->code() == local.code())
                    return record;
            }
            return std::shared_ptr<Record>();
        };
        return eventually([&] {
            // Looked up again at each try, so the comparison uses the present link. The order must
            // hold a visit here, since its code is read without a check.
            const auto local = order(which)->Get浏览记录();
            const auto itsVisit = stored("/Zvtavo/QiYe/Save/Get_zongliulanjilu.php", *local);
            return stored("/Zvtavo/QiYe/Save/Get_zongdangqi.php", *order(which))->浏览记录码 == local->code() &&
                   itsVisit && itsVisit->喜欢.size() == local->喜欢.size();
        });
    }
};

TEST_F(Visits, LinkingAnOrderReplacesItsVisitAndArchivesThisOne) {
    Device& user = logIn();
    openPlan(user, demo::picturesOnlyPlan);
    user.doubleTap("图片_0");
    ASSERT_TRUE(user.has("图片_1 > 原图", "empty", false));
    user.doubleTap("图片_1");
    user.back();
    user.tap("小心心");
    EXPECT_TRUE(user.reads("喜欢数量", "2"));
    // Taken before the order is chosen, so that the checks below can follow this same visit into
    // the order and then into the archive.
    const QString code = GameManager::Sl实例->当前正在浏览();
    // Sharing needs a linked order: the same tap fails here and offers the sharing further down,
    // after the link is made.
    user.tap("前台订单详情 > 分享");
    EXPECT_TRUE(user.sees("分享失败"));

    user.tap({"对话框 > 确定", "无订单_创建btn", demo::todaysOrder.firstName});
    EXPECT_TRUE(user.reads("人名", "陆景行  苏念"));
    EXPECT_EQ(UIManager::Sl实例->UI菜单().size(), 1U);
    // The visit that the order had before is removed from the records, not left behind as one
    // without an order.
    EXPECT_TRUE(eventually([] { return !visit(demo::todaysOrder.visitCode()); }));
    EXPECT_EQ(order(demo::todaysOrder)->浏览记录码, code);
    EXPECT_TRUE(serverAgreesOn(demo::todaysOrder));

    user.tap("前台订单详情 > 分享");
    EXPECT_TRUE(user.sees("去分享"));
    user.back();
    user.back(); // Leaving instead of resuming ends the browsing.
    // Being linked and ended, the visit must be listed as archived and be gone from the other tab.
    // The staff's loose visit is looked for first, which shows that the other tab has its cards
    // when the absence is tested.
    user.tap({"小心心", "已归档"});
    EXPECT_TRUE(user.sees("已归档_滚动条 > " + code));
    user.tap("未归档");
    EXPECT_TRUE(user.sees(QString("未归档_滚动条 > ") + demo::staffsLooseVisit));
    EXPECT_TRUE(user.misses("未归档_滚动条 > " + code));
}

TEST_F(Visits, NoTwoOrdersEverShareAVisit) {
    Device& user = logIn();
    const auto held = visit(demo::confirmedOrder.visitCode()), spare = visit(demo::todaysOrder.visitCode());
    // Both likes are copies of one that held already has. The second gets another 内容索引, so one is
    // an exact duplicate and the other differs from its source.
    spare->喜欢 = {std::make_shared<like>(*held->喜欢[0]), std::make_shared<like>(*held->喜欢[0])};
    spare->喜欢[1]->内容索引 = 77;
    openPage<前台订单详情>(held, false);
    user.tap({"更多菜单", "更换关联订单", demo::todaysOrder.firstName});
    EXPECT_TRUE(user.reads("喜欢数量", "4"));
    EXPECT_TRUE(user.sees("结束浏览"));
    // Choosing an order that has a visit of its own makes the two orders trade: confirmedOrder now
    // holds the very record that was spare, emptied of its likes.
    EXPECT_EQ(order(demo::confirmedOrder)->Get浏览记录(), spare);
    EXPECT_TRUE(spare->喜欢.empty());

    order(demo::undatedOrder)->浏览记录码 = "";
    // Links without going through the page. The open page still shows held, so the menu below
    // cancels this new link, and held keeps its four likes as a visit without an order.
    linkVisit(held, *order(demo::undatedOrder));
    EXPECT_EQ(order(demo::undatedOrder)->Get浏览记录(), held);
    user.tap({"更多菜单", "取消关联订单"});
    EXPECT_TRUE(user.sees("无订单_创建btn"));
    EXPECT_EQ(held->喜欢.size(), 4U);

    QSet<QString> codes{held->code()};
    for (const demo::Order& left : {demo::confirmedOrder, demo::todaysOrder, demo::undatedOrder}) {
        // An order that gave up a visit must still have one, though without likes. This assertion
        // also guards the dereferences in the next lines.
        ASSERT_TRUE(order(left)->Get浏览记录());
        EXPECT_TRUE(order(left)->Get浏览记录()->喜欢.empty());
        EXPECT_TRUE(serverAgreesOn(left));
        codes << order(left)->浏览记录码;
    }
    // One code from held and one from each of the three orders makes 4. If two orders shared a
    // visit, or one still had held, the set would be smaller.
    EXPECT_EQ(codes.size(), 4);
    user.tap("结束浏览");
    EXPECT_TRUE(GameManager::Sl实例->没有在浏览());
}

TEST_F(Visits, AViewerChangesTheVisitThatItWasOpenedFrom) {
    Device& user = logIn();
    // Two different visits: the one on show and the one being browsed. Unliking must change the
    // first, and a mix-up would show in the second or in the count.
    const auto shown = visit(demo::ownersLooseVisit), current = GameManager::Sl实例->Get_浏览记录();
    order(demo::confirmedOrder)->浏览记录码 = shown->code();
    // Leaves the second like without a plan to be found. Its tile must stay empty, and tapping it
    // must not open a viewer, so the number of menus stays at one.
    shown->喜欢[1]->方案名 = "已删除的方案";
    const auto plan = shown->喜欢[0]->得到方案信息类();
    openPage<喜欢列表页面>(*order(demo::confirmedOrder));

    EXPECT_TRUE(user.reads("全景图text", "全景-1"));
    ASSERT_TRUE(user.has("素材缩略图#2 > 缩略图", "empty", false));
    // The thumbnail has its picture although the plan's picture pool has none for this panorama,
    // so showing the list did not fill the pool.
    EXPECT_TRUE(方案的缓存池::方案图池提取图片(*plan, 查看素材类型::全景图, 0).isNull());
    user.tap("素材缩略图#1");
    EXPECT_TRUE(user.has("素材缩略图#1 > 缩略图", "empty", true));
    EXPECT_EQ(UIManager::Sl实例->UI菜单().size(), 1U);

    // The count goes from 4 to 3 to 2. Taking the last tile first keeps index 0 valid, since a
    // removal moves the tiles behind it.
    for (const auto& [tile, left] : {std::pair(3, "3"), std::pair(0, "2")}) { // The video, then a picture.
        openTile(user, tile);
        user.tap(tile == 3 ? "点赞心" : "点赞");
        user.back();
        EXPECT_TRUE(user.reads("喜欢数量", left));
    }
    EXPECT_TRUE(current->喜欢.empty());

    user.tap("继续浏览");
    // Resuming makes the shown record itself the current visit, not a copy of it.
    EXPECT_EQ(GameManager::Sl实例->currentVisit(), shown);
    EXPECT_TRUE(方案的缓存池::方案图池提取图片(*plan, 查看素材类型::图片, 0).isNull());
}

TEST_F(Visits, AColleaguesVisitIsReadOnlyAndHiddenFromStaff) {
    Device& user = logIn(demo::administrator);
    user.tap({"小心心", "未归档", qPrintable(QString("未归档_滚动条 > ") + demo::ownersLooseVisit)});
    EXPECT_TRUE(user.has("无订单_创建btn", "enabled", false));
    EXPECT_TRUE(user.misses("结束or继续_浏览"));
    openTile(user, 0);
    EXPECT_TRUE(user.sees("页码"));
    EXPECT_TRUE(user.misses("点赞"));
    user.back();
    user.back();

    // The permission is set directly in memory, so the pages are told to refresh by hand. The two
    // steps back come first, to have the list on screen when that happens.
    GameManager::Sl实例->企业内权限 = 企业内权限::员工;
    screens().shell->refreshAllPages(企业版刷新分类::浏览记录同步);
    EXPECT_TRUE(user.sees("未归档_滚动条 > 空状态"));
}

// A card makes the mark of a visit without an order, or without likes, only where it shows.
TEST_F(Visits, VisitCardsMakeTheirMarksOnlyWhereTheyShow) {
    Device& user = logIn();
    // Gives the mark for missing likes a card to appear on.
    visit(demo::staffsLooseVisit)->喜欢.clear();
    user.tap({"小心心", "未归档"});
    ASSERT_TRUE(user.sees(QString(demo::ownersLooseVisit) + " > 未关联标记"));
    ASSERT_TRUE(user.sees(QString(demo::staffsLooseVisit) + " > 暂无记录"));
    const QQuickItem* content = ui::Window::instance().quickWindow().contentItem();
    int unlinked = 0, unliked = 0;
    for (const auto& visit : saveInfo().总浏览记录) {
        // Cards are found by the visit's code as object name. Visits whose card does not exist or
        // is hidden are passed over.
        const auto* card = content->findChild<QQuickItem*>(visit->code());
        if (!card || !card->isVisible())
            continue;
        for (const auto& [mark, count] : {std::pair("未关联标记", &unlinked), std::pair("暂无记录", &unliked)}) {
            // The search also finds hidden items, so a mark that was made and merely hidden fails
            // the test.
            for (const QQuickItem* made : card->findChildren<QQuickItem*>(mark)) {
                EXPECT_TRUE(made->isVisible()) << mark << " of " << qPrintable(visit->code());
                ++*count;
            }
        }
    }
    // Without these two counts the loop would also pass if it had skipped every card.
    EXPECT_GT(unlinked, 0);
    EXPECT_GT(unliked, 0);
}

using VisitsGallery = Visits;

// The alias gives the screenshots a suite name of their own on the same fixture, so a test filter
// can pick them or leave them out.
TEST_F(VisitsGallery, Pages) {
    Device& user = logIn();
    user.tap("小心心");
    user.screenshot("点赞记录");
    user.tap({"未归档", qPrintable(QString("未归档_滚动条 > ") + demo::ownersLooseVisit)});
    user.screenshot("客户喜欢-未关联");
    openPage<前台订单详情>(visit(demo::confirmedOrder.visitCode()), true);
    user.screenshot("客户喜欢");
    openPage<喜欢列表页面>(*order(demo::confirmedOrder));
    user.screenshot("喜欢列表");
}

} // namespace
} // namespace tavo::test
