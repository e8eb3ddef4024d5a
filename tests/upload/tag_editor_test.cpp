/*
 * Edits businesses, their categories and their tags on the tag page, and follows each change into
 * memory, to the server and into the plans that use the tags. Records are told apart by numeric
 * ids, within a business for categories and within a category for tags, and the expected choices
 * name those ids. Other tests look into the item tree itself, to check that the page makes no more
 * objects than it shows.
 */
#include "data/built_in_tags.h"
#include "data/game_manager.h"
#include "data/plan_overrides.h"
#include "platform/json/json.h"
#include "toolkit/window.h"
#include "upload/tag_editor.h"
#include "upload/taxonomy.h"
#include "upload_journey.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <set>

namespace tavo::test {
namespace {

class TagEditor : public UploadJourney {
protected:
    static void open(User& user) { user.tap({"底部导航 > 我的", "标签业务编辑"}); }

    /// Waits until the server has the businesses as they are in memory.
    bool saved() {
        // Both sides are read afresh in each round, and only the last save counts: an earlier one
        // may hold a state that has been overtaken.
        return eventually([&] {
            const auto saves = server.scriptRequests("Up_DiyYeWu.php");
            return !saves.isEmpty() && saves.last().field("Json") == json::write(saveInfo().自定义业务);
        });
    }
};

TEST_F(TagEditor, ANewBusinessWithItsTagsTakesAPlanAndAFourthIsRefused) {
    Device& user = logIn();
    open(user);
    user.tap({"打开顶部业务", "添加业务"});
    EXPECT_TRUE(user.has("标签信息弹窗 > 确认", "enabled", false));
    giveName(user, "宝宝宴");
    EXPECT_TRUE(user.sees("请检查是否有重名业务"));
    user.tap("对话框 > 确定");
    // One custom business exists from the start, so these two bring the number to the limit of
    // three.
    for (const char* name : {"寿宴", "年会"}) {
        user.tap("添加业务");
        giveName(user, name);
    }
    user.tap("添加业务");
    EXPECT_TRUE(user.sees("自定义业务已达最大数量(3个)"));
    user.tap({"对话框 > 确定", "业务Content > 寿宴", "添加分类"});
    EXPECT_TRUE(user.sees("新建寿宴其下分类"));
    giveName(user, "场地");
    // The second 酒楼 is refused, so the category holds 庭院 as tag 0 and 酒楼 as tag 1.
    for (const char* name : {"庭院", "酒楼", "酒楼"}) {
        user.tap("加号");
        giveName(user, name);
    }
    EXPECT_TRUE(user.sees("请检查是否有重名标签"));
    user.tap({"对话框 > 确定", "返回按钮"});
    EXPECT_TRUE(saved());

    compose(user, "松鹤延年");
    user.tap({"业务选择", "选项 > 寿宴", "标签编辑", "上传方案选标签 > 酒楼", "上传方案选标签 > 确认", "开始上传"});
    ASSERT_TRUE(uploads("松鹤延年"));
    // The business that was there has id 0, so 寿宴 got 1, and this is its first plan. The choice
    // below reads as category 0, tag 1.
    EXPECT_EQ(stored("松鹤延年")->code(), "1/0");
    EXPECT_EQ(planNamed("松鹤延年")->自定义标签, (TagChoices{{0, {1}}}));
}

TEST_F(TagEditor, BuiltInCategoriesComeWithoutTheToolsTheyCouldNotUse) {
    Device& user = logIn();
    open(user);
    ASSERT_TRUE(user.sees("展开"));
    int builtIn = 0;
    // Searches the whole window and goes by the property, so built-in cards are found whatever
    // their names.
    for (const QQuickItem* card : ui::Window::instance().quickWindow().contentItem()->findChildren<QQuickItem*>()) {
        if (card->property("builtIn").toBool()) {
            ++builtIn;
            for (const char* tool : {"加号", "编辑", "删除"})
                EXPECT_FALSE(card->findChild<QQuickItem*>(tool)) << qPrintable(card->objectName()) << " " << tool;
        }
    }
    // Keeps the test from passing when the loop has met no built-in card at all.
    EXPECT_GT(builtIn, 0);
}

// A built-in value is a plate with its text as a part of its own, not two objects of the template and their bindings:
// the wedding business shows dozens of them at each opening. Only the page's first comes from the template, and the
// others take its look.
TEST_F(TagEditor, ABuiltInValueIsAsWideAsItsTextAndElidesOnlyWhenLong) {
    Device& user = logIn();
    const QString longName(30, u'长');
    // Added before the page opens, as the page must meet the long value when it makes its chips.
    GameManager::Sl实例->Cfg.风格预设 << longName;
    open(user);
    ASSERT_TRUE(user.sees("风格"));
    const auto chips = user.place("风格 > ALL子标签");
    ASSERT_FALSE(chips.isEmpty());
    int values = 0;
    std::set<const QQuickItem*> categories;
    int fromTemplate = 0;
    for (const QQuickItem* text :
         ui::Window::instance().quickWindow().contentItem()->findChildren<QQuickItem*>("name")) {
        const QQuickItem* chip = text->parentItem();
        // Other items have a child called "name" as well; only the values' plates go by this name.
        if (!chip || chip->objectName() != "标签-1")
            continue;
        ++values;
        categories.insert(chip->parentItem());
        // An object made by a QML template has a context, and one made in C++ without one gives
        // null. That tells the page's first chip from the rest.
        fromTemplate += QQmlEngine::contextForObject(chip) != nullptr;
        // The first child of each category serves as the pattern that the other chips there must
        // match.
        const QQuickItem* first = chip->parentItem()->childItems().front();
        for (const char* look : {"height", "radius", "color", "padding", "maximumTextWidth"})
            EXPECT_EQ(chip->property(look), first->property(look)) << look;
        EXPECT_EQ(QQmlEngine::contextForObject(text), nullptr);
        EXPECT_EQ(text->x(), 14);
        EXPECT_EQ(text->height(), chip->height());
        // The text starts 14 from the left and has 14 to its right: a text 50 wide makes a chip of
        // 78, and the long name, cut at 200, one of 228.
        EXPECT_EQ(chip->width(), text->width() + 28);
        const bool tooLong = text->property("text").toString() == longName;
        EXPECT_EQ(text->width(), tooLong ? 200 : text->implicitWidth());
        EXPECT_EQ(text->property("elide").toInt(), tooLong ? Qt::ElideRight : Qt::ElideNone);
    }
    // More than the values of one category, so the loop has gone through others too.
    EXPECT_GT(values, std::ssize(GameManager::Sl实例->Cfg.风格预设));
    EXPECT_EQ(categories.size(), std::size(builtInTagTypes));
    EXPECT_EQ(fromTemplate, 1);
}

// The drop-down, the hint of a category without values, the note of a built-in one and the empty state are made only
// where and when they show.
TEST_F(TagEditor, MakesNoTextThatItDoesNotShow) {
    Device& user = logIn();
    open(user);
    ASSERT_TRUE(user.sees("风格"));
    // Taken before anything is opened: at this point no text may exist that is merely hidden.
    EXPECT_EQ(hiddenTexts(), QStringList());
    EXPECT_EQ(user.count("（默认分类）"), std::ssize(builtInTagTypes));

    user.tap({"打开顶部业务", "添加业务"});
    giveName(user, "寿宴");
    user.back();
    EXPECT_TRUE(user.sees("这个业务还没有分类"));
    user.tap("添加分类");
    giveName(user, "场地");
    EXPECT_TRUE(user.sees("还没有标签，点按 + 添加"));
    EXPECT_TRUE(user.misses("这个业务还没有分类"));
    user.tap("加号");
    giveName(user, "庭院");
    EXPECT_TRUE(user.misses("还没有标签，点按 + 添加"));
    // Folding the category up hides its tag, which must not be mistaken for a category without
    // tags.
    user.tap("0 > 展开");
    EXPECT_TRUE(user.misses("庭院"));
    EXPECT_TRUE(user.misses("还没有标签，点按 + 添加"));
}

// Going from a business with categories to another one with categories shows no empty state in between, not even for
// a moment.
TEST_F(TagEditor, ASwitchBetweenBusinessesWithCategoriesMakesNoEmptyState) {
    Device& user = logIn();
    // The custom business needs a category of its own, or switching to it would rightly show the
    // empty state.
    saveInfo().自定义业务[0]->标签信息s = List<标签信息>{std::make_shared<标签信息>(0, "场地")};
    const auto& page = openPage<标签修改页面>();
    ASSERT_TRUE(user.sees("风格"));
    const QQuickItem* categories = page.root().quickItem()->findChild<QQuickItem*>("当前业务的标签Content");
    ASSERT_TRUE(categories);
    const auto siblings = categories->parentItem()->childItems();
    // The empty state sits in a Loader beside the categories. QQuickLoader has no public header,
    // so it is found by class name and its signal is given as a string.
    const auto emptyState =
        std::ranges::find_if(siblings, [](const QQuickItem* item) { return item->inherits("QQuickLoader"); });
    ASSERT_NE(emptyState, siblings.end());
    // The loader signals when it gets an item or drops one, so even an empty state that came and
    // went between two checks would be counted.
    const QSignalSpy made(*emptyState, SIGNAL(itemChanged()));

    user.tap({"打开顶部业务", "业务Content > 宝宝宴"});
    EXPECT_TRUE(user.sees("场地"));
    user.tap({"打开顶部业务", "业务Content > 婚礼"});
    EXPECT_TRUE(user.sees("风格"));
    EXPECT_EQ(made.count(), 0);

    // A business without categories shows the empty state, and showing it again keeps the one that shows.
    saveInfo().自定义业务[0]->标签信息s = List<标签信息>{};
    user.tap({"打开顶部业务", "业务Content > 宝宝宴"});
    EXPECT_TRUE(eventually([&] { return made.count() == 1; }));
    user.tap({"打开顶部业务", "业务Content > 宝宝宴"});
    // Gives a second loading the time to happen before the count is read again.
    user.settle();
    EXPECT_EQ(made.count(), 1);
}

TEST_F(TagEditor, DeletionsReachThePlans) {
    Device& user = logIn();
    const Plan official = Config::总方案信息类("-1").back();
    // The official plan gets tags 0 and 1 of category 0, so that deleting tag 0 must leave it with
    // tag 1, while the user's plan, which has no other tag, ends with no choice at all.
    official->自定义标签 = TagChoices{{0, {0, 1}}};
    official->应用一套标签信息({});
    user.tap({"标签侧边栏", "方案筛选 > 设置"});

    user.tap({"当前业务的标签Content > 0 > 标签0 > 删除", "对话框 > 确定"});
    EXPECT_TRUE(eventually([&] { return official->自定义标签 == TagChoices{{0, {1}}}; }));
    EXPECT_TRUE(eventually([&] { return stored(lakeside)->自定义标签.empty(); }));
    // This plan also chose category 0, tag 0, but in another business, where the same ids mean
    // other records.
    EXPECT_EQ(planNamed(baby)->自定义标签, (TagChoices{{0, {0}}}));
    // Deleting the whole category takes the official plan's last choice with it.
    user.tap({"0 > 删除#0", "对话框 > 确定"});
    EXPECT_TRUE(eventually([&] { return saveInfo().修改的官方标签[official->id]->自定义标签.empty(); }));
    EXPECT_TRUE(eventually([&] { return server.scriptRequests("CreateDiyGuanFangBiaoQian.php").size() == 3; }));

    // The business stays for as long as one of its plans does.
    server.fail("Delete_DiyFangAn.php", 1);
    user.tap({"打开顶部业务", "业务Content > 宝宝宴", "打开顶部业务", "业务Content > 删除", "对话框 > 确定"});
    EXPECT_TRUE(user.sees("*未能删除"));
    EXPECT_TRUE(saveInfo().自定义业务.contains(0));
    user.tap({"对话框 > 确定", "业务Content > 删除", "对话框 > 确定"});
    // With its business gone, the page falls back to the wedding business.
    EXPECT_TRUE(user.reads("顶部业务标题", "婚礼"));
    EXPECT_TRUE(saved());
    EXPECT_EQ(stored(baby), nullptr);
    EXPECT_TRUE(eventually([&] { return objectsOf("0/" + baby).isEmpty(); }));
}

TEST_F(TagEditor, RowsFindTheirRecordsAfterLiveSyncAndDespiteEqualNames) {
    Device& user = logIn();
    // The names are equal on purpose, so that only the id can tell the two categories apart.
    saveInfo().自定义业务[0]->标签信息s =
        List<标签信息>{std::make_shared<标签信息>(0, "同名"), std::make_shared<标签信息>(1, "同名")};
    openPage<标签修改页面>(0);
    auto& businesses = saveInfo().自定义业务;
    // Writing and reading back replaces every record by an equal new one, as a sync does. A row
    // that held on to its old record would now change something that nobody reads.
    businesses = json::read<decltype(SaveInfo::自定义业务)>(json::write(businesses));

    user.tap({"1 > 显示", "1 > 编辑"});
    EXPECT_TRUE(user.has("inputField", "placeholderText", "请输入标签名称名称..."));
    giveName(user, "色调");
    // Category 0 must keep both its name and its visibility, as both actions were meant for
    // category 1.
    EXPECT_EQ(taxonomy::category(0, 0)->显示标签类型名, "同名");
    EXPECT_TRUE(taxonomy::category(0, 0)->标签可见);
    EXPECT_EQ(taxonomy::category(0, 1)->显示标签类型名, "色调");
    EXPECT_FALSE(taxonomy::category(0, 1)->标签可见);
    EXPECT_TRUE(saved());
}

TEST_F(TagEditor, ChangesNothingForAnyoneButTheMaterialManager) {
    Device& user = logIn(demo::administrator);
    openPage<标签修改页面>();
    const QString before = json::write(saveInfo().自定义业务);
    // One control for each kind of change: visibility, adding, deleting and renaming.
    for (const char* control : {"风格 > 显示", "添加分类", "0 > 删除#0", "标签0 > 编辑"}) {
        user.tap(control);
        EXPECT_TRUE(user.sees("你不是素材管理员,不允许发送保存企业标签"));
        user.tap("对话框 > 确定");
    }
    // The switch must go back to the stored value after the refusal, or the page would show a
    // change that was not made.
    EXPECT_TRUE(user.has("风格 > 显示", "checked", true));
    EXPECT_EQ(json::write(saveInfo().自定义业务), before);
}

} // namespace
} // namespace tavo::test
