#include "data/game_manager.h"
#include "host/outbox.h"
#include "journey/journey.h"
#include "link/media_transfer.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "platform/worker.h"
#include "services/store/store.h"
#include "share/storefront_pictures.h"
#include "share/visitor_log.h"
#include "shell/ui_manager.h"
#include "toolkit/window.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavo::test {
namespace {

/// Whether a thread of this process is held in opening a pipe that nobody writes to.
bool aThreadWaitsForAPipesWriter() {
    const QDir threads("/proc/self/task");
    return std::ranges::any_of(threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot), [&](const QString& thread) {
        QFile state(threads.filePath(thread + "/wchan"));
        return state.open(QIODevice::ReadOnly) && state.readAll() == "wait_for_partner";
    });
}

class Storefront : public Journey {
protected:
    static void openStorefront(User& user) {
        user.tap({"底部导航 > 我的", "打开小程序后台"});
        user.settle();
        ASSERT_TRUE(user.misses("无进度加载"));
    }

    static QString key(const QString& name) { return format("ZvTavO/用户/{0}/小程序/{1}", demo::owner.phone, name); }
};

using StorefrontGallery = Storefront;

TEST_F(Storefront, APlanAddedAfterARestartJoinsTheStoredOrder) {
    quit(logInOther(demo::owner, "phone"));
    Device& user = start("phone");
    user.perform("loaded", {});
    ASSERT_TRUE(user.has("方案按钮#0 > R", "empty", false));
    user.tap({"方案按钮#0", "更多", "添加到小程序", "对话框 > 确定"});
    EXPECT_TRUE(user.has("立即同步", "enabled", true));
    EXPECT_EQ(saveInfo().小程序数据->小程序方案s.size(), 4U);
    const QString order = server.scriptRequests("SyncSRFangAnPaiXu").last().field("Json");
    for (const char* code : demo::storefrontPlans)
        EXPECT_TRUE(order.contains(code));
}

TEST_F(StorefrontGallery, EditsArePublishedByASyncThatAlsoClearsStrays) {
    OtherDevice& user = logInOther(demo::owner, "phone");
    openStorefront(user);
    EXPECT_TRUE(user.has("立即同步", "enabled", false));
    user.screenshot("小程序管理");

    user.tap("小程序方案展示cell#0 > 编辑");
    user.type("名称", "国风盛典");
    user.type("价格", "12a");
    user.type("价格", "36800");
    user.tap("新建标签");
    user.type("inputField", "热门");
    user.tap("确认");
    EXPECT_TRUE(user.sees("编辑模式 > 热门"));
    user.screenshot("小程序方案编辑");
    user.back();
    user.tap("分类 > 未同步");
    EXPECT_TRUE(user.sees(demo::fullPlan.name));

    const QString photo = folder.filePath("logo.jpg");
    finish(saveJpeg(QImage(":/assets/软件图标.png"), photo));
    user.perform("pick", {QStringList(photo)});
    user.tap({"进入编辑资料", "logo更换", "裁剪图片 > 确定"});
    user.type("公司电话", "0571-1234");
    user.screenshot("小程序资料");
    user.drag(QPointF(5, 300), {screenSize().width() * 0.8, 300}); // Leaves in the middle of the edit.
    EXPECT_TRUE(
        eventually([&] { return decodePicture(server.object(key("小程序logo.jpg")).value_or("")).width() == 160; }));

    server.putObject(key("GONE00/stray.jpg"), "x");
    user.tap("立即同步");
    EXPECT_TRUE(user.sees("同步成功"));
    EXPECT_TRUE(eventually([&] { return !server.object(key("GONE00/stray.jpg")); }));
    EXPECT_TRUE(server.object(key("小程序logo.jpg")));
    EXPECT_TRUE(server.scriptRequests("syncsr.php").last().field("json").contains("36800"));
    user.tap({"对话框 > 取消", "分类 > 已同步"});
    EXPECT_TRUE(user.sees(demo::fullPlan.name));
    EXPECT_TRUE(user.has("立即同步", "enabled", false));

    quit(user);
    Device& other = start("phone");
    other.perform("loaded", {});
    EXPECT_EQ(saveInfo().小程序数据->tel, "0571-1234");
    openStorefront(other);
    EXPECT_EQ(企业版信息::小程序LOGO.width(), 160);
    other.tap("进入编辑资料");
    EXPECT_TRUE(other.reads("公司电话", "0571-1234"));
    other.back();
    other.tap("开启搜索");
    other.type("搜索输入框", "GUOFENG");
    EXPECT_TRUE(other.sees(demo::fullPlan.name));
    EXPECT_EQ(other.count("小程序方案展示cell"), 1);
}

// Each would be made at every opening, and most openings never show it.
TEST_F(Storefront, TheSearchBarTheTagToolsAndTheMarksAreMadeOnlyWhenTheyShow) {
    Device& user = logIn();
    openStorefront(user);
    EXPECT_EQ(made("搜索输入框"), 0);
    // Of three rows, the first cannot go up and the last cannot go down.
    EXPECT_TRUE(user.misses("小程序方案展示cell#0 > 向上"));
    EXPECT_TRUE(user.misses("小程序方案展示cell#2 > 向下"));
    user.settle(); // A row grows into place when it is bound.
    const auto place = [&](int row, const char* name) {
        const QString cell = format("小程序方案展示cell#{0}", row);
        return user.place(cell + " > " + name).translated(-user.place(cell).topLeft());
    };
    EXPECT_EQ(place(0, "向下"), place(1, "向下"));
    EXPECT_EQ(place(2, "向上"), place(1, "向下"));
    EXPECT_EQ(place(1, "向上").right(), place(1, "向下").left());
    EXPECT_EQ(place(1, "向下").right(), place(1, "编辑").left());
    user.tap("小程序方案展示cell#0 > 向下");
    EXPECT_TRUE(user.reads("小程序方案展示cell#1 > 方案名", demo::fullPlan.name));
    EXPECT_TRUE(user.misses("小程序方案展示cell#0 > 向上"));
    user.tap("小程序方案展示cell#1 > 向上");
    EXPECT_TRUE(user.reads("小程序方案展示cell#0 > 方案名", demo::fullPlan.name));
    user.tap("开启搜索");
    EXPECT_TRUE(user.sees("输入方案标题或拼音"));
    user.type("搜索输入框", "ZHUSHA");
    EXPECT_TRUE(user.sees(demo::fullPlan.name));
    EXPECT_EQ(user.count("小程序方案展示cell"), 1);
    EXPECT_TRUE(user.misses("小程序方案展示cell > 向上"));
    EXPECT_TRUE(user.misses("小程序方案展示cell > 向下"));
    user.tap("关闭搜索");
    EXPECT_EQ(user.count("小程序方案展示cell"), 3);
    user.tap("开启搜索"); // The text waits for the next search.
    EXPECT_EQ(user.count("小程序方案展示cell"), 1);
    user.tap("搜索清空X");
    EXPECT_TRUE(user.sees("输入方案标题或拼音"));
    EXPECT_TRUE(user.misses("搜索清空X"));
    user.type("搜索输入框", "xyz");
    EXPECT_TRUE(user.sees("没有找到相关的方案"));
    user.tap("关闭搜索");

    user.tap("进入编辑资料");
    EXPECT_EQ(made("未同步"), 0);
    user.type("公司名称", "新名字");
    user.type("公司电话", "0571-1234"); // Ends the name's editing.
    EXPECT_TRUE(user.sees("公司名称行 > 未同步"));
    EXPECT_EQ(made("未同步"), 1);
    user.back();

    user.tap("小程序方案展示cell#0 > 编辑");
    EXPECT_EQ(made("编辑模式"), 0);
    user.tap("标签管理");
    EXPECT_EQ(made("编辑模式"), 3);
    user.tap("编辑模式 > 中式礼成");
    EXPECT_TRUE(user.sees("修改原中式礼成标签名称"));
}

// The lists of the synced and the unsynced plans are made when their tab is first shown, and kept from then.
TEST_F(Storefront, TheSyncedAndUnsyncedListsAreMadeWhenTheirTabsFirstShow) {
    const auto lists = [] {
        QList<QQuickItem*> found;
        for (QQuickItem* item : UIManager::Sl实例->top()->root().quickItem()->findChildren<QQuickItem*>()) {
            if (item->metaObject()->indexOfProperty("emptyText") >= 0)
                found << item;
        }
        return found;
    };
    Device& user = logIn();
    openStorefront(user);
    ASSERT_EQ(lists().size(), 1);
    QQuickItem* const all = lists().front();
    EXPECT_EQ(all->property("count").toInt(), 3);

    const auto newest = [&] {
        const QList<QQuickItem*> found = lists();
        return found.back() == all ? found.front() : found.back();
    };
    user.tap("分类 > 已同步");
    ASSERT_EQ(lists().size(), 2);
    EXPECT_EQ(newest()->property("count").toInt(), 3);
    user.tap("分类 > 未同步");
    ASSERT_EQ(lists().size(), 3);
    EXPECT_TRUE(user.sees("这里还没有方案"));
    user.tap("分类 > 全部");
    EXPECT_TRUE(lists().contains(all));
    EXPECT_EQ(all->property("count").toInt(), 3);
    EXPECT_TRUE(user.reads("小程序方案展示cell#0 > 方案名", demo::fullPlan.name));
}

// The rows of a closed page wait for its next opening, which then need not make them; they answer to that page alone.
TEST_F(Storefront, TheRowsOfAClosedPageServeTheNextOpening) {
    Device& user = logIn();
    openStorefront(user);
    const QList<QQuickItem*> rows = shownObjects("小程序方案展示cell");
    ASSERT_EQ(rows.size(), 3);
    user.tap("小程序方案展示cell#0 > 向下");
    user.back();
    ASSERT_TRUE(user.misses("管理小程序"));
    for (QQuickItem* row : rows) {
        const ui::Item waiting(row, nullptr);
        EXPECT_TRUE(waiting.child("预览图").get("empty").toBool());
        EXPECT_FALSE(waiting.animating("scale"));
    }

    openStorefront(user);
    EXPECT_EQ(shownObjects("小程序方案展示cell"), rows);
    EXPECT_TRUE(user.misses("小程序方案展示cell#0 > 向上"));
    EXPECT_TRUE(user.misses("小程序方案展示cell#2 > 向下"));
    EXPECT_TRUE(user.reads("小程序方案展示cell#1 > 方案名", demo::fullPlan.name));
    user.tap("小程序方案展示cell#1 > 向上");
    EXPECT_TRUE(user.reads("小程序方案展示cell#0 > 方案名", demo::fullPlan.name));
    EXPECT_TRUE(user.misses("小程序方案展示cell#0 > 向上"));
    EXPECT_TRUE(user.has("立即同步", "enabled", true));
}

TEST_F(Storefront, ADeletionIsRememberedUntilASyncSucceeds) {
    Device& user = logIn();
    const QString media = key(demo::storefrontPlans[1] + QString("/a.jpg"));
    const QString neighbour = key(demo::storefrontPlans[1] + QString("X/a.jpg"));
    server.putObject(media, "x");
    server.putObject(neighbour, "x");
    openStorefront(user);
    user.tap({"小程序方案展示cell#1 > 删除", "对话框 > 确定"});
    EXPECT_TRUE(user.misses(demo::psdPlan.name));
    EXPECT_TRUE(eventually([&] { return !server.object(media); }));
    EXPECT_TRUE(server.object(neighbour));
    user.back();

    openStorefront(user);
    server.fail("syncsr.php", 1);
    user.tap("立即同步");
    EXPECT_TRUE(user.sees("小程序同步失败！"));
    user.tap({"对话框 > 确定", "立即同步"});
    EXPECT_TRUE(user.sees("同步成功"));
}

TEST_F(Storefront, APlanDeletionOutlivesItsRowAndPageAndRemovesOnlyItsOwnFolder) {
    Device& user = logIn();
    const QString first = demo::storefrontPlans[0], second = demo::storefrontPlans[1], third = demo::storefrontPlans[2];
    const QString nested = first + "/b"; // Such an id names a folder within another plan's.
    const QStringList kept{key(first + "/a.jpg"), key(nested + "/a.jpg")},
        gone{key(second + "/a.jpg"), key(third + "/a.jpg")};
    for (const QString& object : kept + gone)
        server.putObject(object, "x");
    openStorefront(user);
    auto& plans = saveInfo().小程序数据->小程序方案s;
    const auto odd = std::make_shared<小程序方案data>(*plans.at(1));
    odd->方案数据 = std::make_shared<方案信息类>(*odd->方案数据);
    odd->方案数据->小程序方案id = nested;
    plans.insert(plans.begin() + 2, odd);
    user.tap({"开启搜索", "关闭搜索"});
    ASSERT_EQ(user.count("小程序方案展示cell"), 4);
    // While the first deletion waits for its reply, the other two wait in the queue, where a shared name would make
    // the last take the place of the one before it.
    server.hang("DeleteSRFangAn");
    for (const int row : {1, 2, 3}) {
        user.tap(format("小程序方案展示cell#{0} > 删除", row));
        user.tap("对话框 > 确定");
    }
    user.tap({"开启搜索", "关闭搜索"}); // Every row gets its cell anew.
    user.back();

    server.clearFaults();
    EXPECT_TRUE(eventually([&] { return plans.size() == 1; }));
    EXPECT_EQ(server.scriptRequests("DeleteSRFangAn").size(), 3);
    // A deletion of the odd id's folder would have begun before the last plan's.
    EXPECT_TRUE(eventually([&] {
        return std::ranges::none_of(gone, [&](const QString& object) { return server.object(object).has_value(); });
    }));
    user.wait(500ms);
    for (const QString& object : kept)
        EXPECT_TRUE(server.object(object)) << qPrintable(object);
}

TEST_F(Storefront, ASyncEndsAfterItsPageHasClosed) {
    Device& user = logIn();
    openStorefront(user);
    user.tap("进入编辑资料");
    user.type("公司名称", "新名字");
    user.back();
    server.hang("syncsr.php");
    user.tap("立即同步");
    ASSERT_TRUE(eventually([&] { return !server.scriptRequests("syncsr.php").isEmpty(); }));
    UIManager::Sl实例->清空所有次页(); // As when the login ends. The overlay keeps the user from going back.
    EXPECT_TRUE(user.misses("立即同步"));

    server.clearFaults();
    EXPECT_TRUE(user.sees("同步成功"));
    EXPECT_TRUE(user.misses("无进度加载"));
    EXPECT_TRUE(saveInfo().小程序数据->全部同步完成);
    EXPECT_TRUE(saveInfo().小程序数据->name_同步);
}

TEST_F(Storefront, WithoutASharePictureTheCardGoesWithoutOne) {
    Device& user = logIn();
    server.removeObject(key("小程序分享图.jpg"));
    openStorefront(user);
    user.tap("分享");
    ASSERT_TRUE(eventually([] { return Outbox::records("share-mini-program").size() == 1; }));
    EXPECT_TRUE(QDir(Outbox::folder()).entryList({"*.jpg"}).isEmpty());
}

// A logout starts the app anew, and the enterprise that logs in next shows its own pictures, of which it has none.
TEST_F(Storefront, AfterALogoutTheNextEnterpriseShowsNoneOfTheFormerPictures) {
    const auto shown = [] {
        return std::array{企业版信息::小程序LOGO.isNull(), 企业版信息::小程序分享封面图.isNull(),
                          企业版信息::小程序顶部图.isNull()};
    };
    Device& user = logIn();
    openStorefront(user);
    user.tap("进入编辑资料");
    ASSERT_TRUE(eventually([&] { return shown() == std::array{false, false, false}; }));
    user.back();
    user.back();
    user.tap({"进入设置页面", "退出登录", "对话框 > 确定"});
    ASSERT_TRUE(eventually([&] { return user.desktop.restarts == 1; }));

    const QString other = "13800001234";
    server.withStore([&](services::Store& store) {
        store.accounts.create(other, password);
        store.enterprises.create(other, "别家", "别人", QDateTime::currentDateTime());
    });
    Device& next = start();
    submitLogin(next, other);
    next.perform("loaded", {});
    openStorefront(next);
    EXPECT_TRUE(next.has("资料编行 > 小程序logoRaW", "empty", true));
    next.tap("进入编辑资料");
    EXPECT_TRUE(next.has("背景图", "empty", true));
    EXPECT_TRUE(next.has("分享封面", "empty", true));
    EXPECT_EQ(shown(), (std::array{true, true, true}));
}

TEST_F(Storefront, WithoutItsPlansItCannotBeSynced) {
    Device& user = logIn();
    server.fail("Get_zongSRFangAn");
    openStorefront(user);
    user.tap("进入编辑资料");
    user.type("公司名称", "新名字");
    user.back();
    EXPECT_TRUE(user.reads("资料编行 > 公司名称", "新名字"));
    user.settle();
    user.tapAt(user.place("立即同步").center());
    user.settle();
    EXPECT_TRUE(user.has("立即同步", "enabled", false));
    EXPECT_TRUE(server.scriptRequests("SyncSR").isEmpty());
}

TEST_F(Storefront, APictureOnItsWayUpIsNotReplacedByTheStoredOne) {
    logIn();
    const StorefrontPicture& logo = StorefrontPicture::of(图类型::LOGO);
    QImage chosen(7, 7, QImage::Format_RGB32);
    chosen.fill(Qt::red);
    logo.replace(chosen);
    finish(logo.load());
    EXPECT_EQ(logo.loaded.cacheKey(), chosen.cacheKey());
    EXPECT_TRUE(eventually([&] { return decodePicture(server.object(logo.key()).value_or("")).width() == 7; }));
    EXPECT_TRUE(eventually([&] { return logo.uploading.expired(); }));
}

// Whether the object is there and what it holds is one look at storage, and a kept file that holds the same needs no
// other.
TEST_F(Storefront, AKeptPictureIsComparedWithStorageByOneLook) {
    logIn();
    const StorefrontPicture& logo = StorefrontPicture::of(图类型::LOGO);
    const auto looks = [&] {
        return std::ranges::count(server.bucketRequests(logo.key()), "HEAD", &services::BucketRequest::method);
    };
    // Without a kept file there is nothing to compare, and no checksum to take.
    QFile::remove(logo.localFile());
    finish(logo.load());
    EXPECT_FALSE(logged(logo.localFile() + "\n不存在"));
    EXPECT_EQ(readFile(logo.localFile()), server.object(logo.key()));
    server.forgetReceived();
    finish(logo.load());
    EXPECT_EQ(looks(), 1);
    EXPECT_FALSE(logo.loaded.isNull());

    QImage changed(9, 9, QImage::Format_RGB32);
    changed.fill(Qt::blue);
    server.putObject(logo.key(), encodeJpeg(changed));
    finish(logo.load());
    EXPECT_EQ(logo.loaded.width(), 9);
    EXPECT_EQ(decodePicture(readFile(logo.localFile())).width(), 9);

    // An answer that does not tell what the object holds vouches for no kept file, and a missing one is fetched.
    server.answer("HEAD " + QUrl(文件网络传输::OssHttps目录头()).path() + logo.key(), "");
    QFile::remove(logo.localFile());
    finish(logo.load());
    EXPECT_EQ(readFile(logo.localFile()), server.object(logo.key()));
}

// While the kept file is read, the user may choose another picture, which stays.
TEST_F(Storefront, APictureChosenWhileTheKeptOneIsReadStays) {
    logIn();
    const StorefrontPicture& logo = StorefrontPicture::of(图类型::LOGO);
    const QString file = logo.localFile(), held = file + ".held";
    // The kept file is a pipe, so its checksum is under way until the test writes to it what storage holds.
    makeFolder(QFileInfo(file).absolutePath());
    QFile::remove(file);
    ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(held).constData()), 0);
    bool loaded = false;
    Lifetime page;
    page.start([&]() -> Task<> {
        co_await logo.load();
        loaded = true;
    });
    ASSERT_TRUE(eventually(aThreadWaitsForAPipesWriter));

    QImage chosen(7, 7, QImage::Format_RGB32);
    chosen.fill(Qt::red);
    logo.replace(chosen);
    ASSERT_TRUE(eventually([&] { return QFileInfo(file).size() > 0; })); // The chosen picture has taken its place.
    const int writer = ::open(QFile::encodeName(held).constData(), O_WRONLY);
    const QByteArray stored = server.object(logo.key()).value_or("");
    ASSERT_EQ(::write(writer, stored.constData(), stored.size()), stored.size());
    ::close(writer);
    ASSERT_TRUE(eventually([&] { return loaded && logo.uploading.expired(); }));
    EXPECT_EQ(logo.loaded.cacheKey(), chosen.cacheKey());
    QFile::remove(held);
}

TEST_F(Storefront, ADownloadUnderWayLeavesAReplacedPictureAlone) {
    logIn();
    const std::pair<图类型, std::function<Task<>()>> loads[] = {
        {图类型::LOGO, [] { return StorefrontPicture::of(图类型::LOGO).load(); }},
        {图类型::分享封面, [] { return 小程序数据::获取小程序分享图(); }},
    };
    for (const auto& [kind, load] : loads) {
        const StorefrontPicture& picture = StorefrontPicture::of(kind);
        QFile::remove(picture.localFile());
        const auto requests = [&](const char* method) {
            return std::ranges::count(server.bucketRequests(picture.key()), method, &services::BucketRequest::method);
        };
        // Both are held, and then answered in their order: the download gets the former picture.
        for (const char* method : {"GET ", "PUT "})
            server.hang(method + QUrl(文件网络传输::OssHttps目录头()).path() + picture.key());
        Lifetime page;
        bool loaded = false;
        page.start([&]() -> Task<> {
            co_await load();
            loaded = true;
        });
        ASSERT_TRUE(eventually([&] { return requests("GET") == 1; })) << qPrintable(picture.fileName);

        QImage chosen(7, 7, QImage::Format_RGB32);
        chosen.fill(Qt::red);
        picture.replace(chosen);
        ASSERT_TRUE(eventually([&] { return requests("PUT") == 1; }));
        server.clearFaults();
        ASSERT_TRUE(eventually([&] { return loaded && picture.uploading.expired(); }));
        EXPECT_EQ(picture.loaded.cacheKey(), chosen.cacheKey()) << qPrintable(picture.fileName);
        EXPECT_EQ(decodePicture(readFile(picture.localFile())).width(), 7) << qPrintable(picture.fileName);
        EXPECT_EQ(decodePicture(server.object(picture.key()).value_or("")).width(), 7);

        finish(load());
        const QFileInfo file(picture.localFile());
        EXPECT_EQ(file.dir().entryList({"*" + file.fileName() + "*"}), QStringList(file.fileName()));
        EXPECT_EQ(picture.loaded.width(), 7);
    }
}

TEST_F(Storefront, APictureWhosePageClosesOrWhoseDownloadFailsLeavesNothingBesideIt) {
    logIn();
    const auto besideFile = [](const QFileInfo& file) {
        return file.dir().entryList({file.fileName() + "*"}, QDir::AllEntries | QDir::System);
    };
    // The former share picture is a pipe, so the copy that the download makes of it first is under way until the pipe
    // has a writer: its worker waits on it while the page goes.
    const QFileInfo share(StorefrontPicture::of(图类型::分享封面).localFile());
    makeFolder(share.absolutePath());
    QFile::remove(share.filePath());
    ASSERT_EQ(mkfifo(QFile::encodeName(share.filePath()).constData(), 0600), 0);
    std::optional<Lifetime> page(std::in_place);
    page->start(小程序数据::获取小程序分享图());
    ASSERT_TRUE(eventually(aThreadWaitsForAPipesWriter));
    page.reset();
    ::close(::open(QFile::encodeName(share.filePath()).constData(), O_WRONLY)); // The copy ends, empty.
    ASSERT_TRUE(eventually([] { return !workersBusy(); }));
    EXPECT_TRUE(eventually([&] { return besideFile(share) == QStringList(share.fileName()); }))
        << qPrintable(besideFile(share).join(' '));

    const StorefrontPicture& background = StorefrontPicture::of(图类型::背景图);
    const QFileInfo file(background.localFile());
    writeFile(file.filePath(), "a former picture");
    server.fail("GET " + QUrl(文件网络传输::OssHttps目录头()).path() + background.key());
    finish(background.load());
    EXPECT_TRUE(eventually([&] { return besideFile(file) == QStringList(file.fileName()); }))
        << qPrintable(besideFile(file).join(' '));
    EXPECT_EQ(readFile(file.filePath()), "a former picture");
}

TEST_F(Storefront, TagsAreRenamedAndDeletedAndAnUnreadablePhotoChangesNothing) {
    Device& user = logIn();
    openStorefront(user);
    user.desktop.picks.push_back({folder.filePath("missing.jpg")});
    user.tap({"进入编辑资料", "logo更换"});
    EXPECT_TRUE(user.sees("无法读取这张图片"));
    EXPECT_TRUE(user.misses("裁剪图片"));
    const QString garbled = folder.filePath("garbled.jpg");
    writeFile(garbled, "not a picture");
    user.desktop.picks.push_back({garbled});
    user.tap("logo更换");
    EXPECT_TRUE(eventually([&] { return user.toasts.count("无法读取这张图片") == 2; }));
    EXPECT_TRUE(user.misses("裁剪图片"));
    EXPECT_EQ(readFile(garbled), "not a picture");
    user.back();
    EXPECT_TRUE(user.has("立即同步", "enabled", false));

    user.tap({"小程序方案展示cell#0 > 编辑", "新建标签"});
    user.type("inputField", "热门");
    user.tap({"确认", "编辑模式 > 热门"});
    user.type("inputField", "当季");
    user.tap("确认");
    EXPECT_TRUE(user.sees("编辑模式 > 当季"));
    user.tap({"编辑模式 > 删除", "对话框 > 确定"});
    EXPECT_TRUE(user.misses("当季"));
    user.back();
    user.back();
    openStorefront(user);
    EXPECT_TRUE(user.has("立即同步", "enabled", true));
}

TEST_F(StorefrontGallery, AVisitorsLikesOpenWithoutTheHeart) {
    Device& user = logIn();
    user.tap({"底部导航 > 我的", "打开客户点赞记录"});
    EXPECT_TRUE(user.has("点赞记录cell#0 > 头像", "empty", false));
    user.screenshot("客户点赞");
    user.type("搜索框", demo::latestVisitor.phone);
    user.tap(QString("点赞记录cell#0 > ") + demo::latestVisitor.nickname);
    EXPECT_TRUE(user.reads("num", "3"));
    EXPECT_TRUE(user.has("photo#0", "empty", false));
    user.screenshot("客户点赞详情");
    user.tap("点击查看大图#0");
    EXPECT_TRUE(user.sees("图片放大"));
    EXPECT_EQ(user.count("图片放大 > 点赞"), 0);
}

// A row is placed by hand, as a row of layouts would place it, since the layouts' polish cost more than the row.
TEST_F(Storefront, AVisitorsRowIsPlacedToWholePixelsWithoutLayouts) {
    Device& user = logIn();
    user.tap({"底部导航 > 我的", "打开客户点赞记录"});
    ASSERT_TRUE(user.sees("点赞记录cell#0 > 13900000105"));
    const QRectF row = user.place("点赞记录cell#0");
    const auto place = [&](const char* name) {
        return user.place(QString("点赞记录cell#0 > ") + name).translated(-row.topLeft());
    };
    const QRectF avatar = place("头像"), nickname = place("微信昵称"), phone = place("手机号");
    const QRectF likes = place("点赞数量"), time = place("点赞时间");
    EXPECT_EQ(avatar, QRectF(14, 15, 48, 48));
    EXPECT_EQ(nickname.left(), avatar.right() + 12);
    EXPECT_EQ(phone.top(), nickname.bottom() + 2);
    // The texts in the middle end a gap before the wider of the likes and the time, which ends at the inset.
    EXPECT_EQ(nickname.right(), time.left() - 12);
    EXPECT_EQ(time.right(), row.width() - 14);
    EXPECT_NEAR(likes.right(), row.width() - 14, 1);
    for (const QRectF& text : {nickname, phone, likes, time})
        EXPECT_EQ(text.top(), std::round(text.top())) << text.top();

    const auto* cell = ui::Window::instance().quickWindow().contentItem()->findChild<QQuickItem*>("点赞记录cell");
    ASSERT_TRUE(cell);
    // The row makes and places its parts itself, with no binding to evaluate.
    for (const QQuickItem* item : cell->findChildren<QQuickItem*>()) {
        EXPECT_FALSE(item->inherits("QQuickLayout")) << item->metaObject()->className();
        EXPECT_EQ(qmlContext(item), nullptr) << qPrintable(item->objectName());
    }
}

// The visitors' rows of a closed page wait, without their avatars, for the next opening, which shows its own in them.
TEST_F(Storefront, TheVisitorRowsOfAClosedPageServeTheNextOpening) {
    Device& user = logIn();
    user.tap({"底部导航 > 我的", "打开客户点赞记录"});
    EXPECT_TRUE(user.has("点赞记录cell#0 > 头像", "empty", false));
    const QString nickname = user.property("点赞记录cell#0 > 微信昵称", "text").toString();
    const QList<QQuickItem*> rows = shownObjects("点赞记录cell");
    ASSERT_GE(rows.size(), 2);
    user.back();
    ASSERT_TRUE(user.misses("点赞记录cell"));
    for (QQuickItem* row : rows)
        EXPECT_TRUE(ui::Item(row, nullptr).child("头像").get("empty").toBool());

    user.tap("打开客户点赞记录");
    EXPECT_TRUE(user.has("点赞记录cell#0 > 头像", "empty", false));
    EXPECT_EQ(shownObjects("点赞记录cell"), rows);
    EXPECT_TRUE(user.reads("点赞记录cell#0 > 微信昵称", nickname));
    user.type("搜索框", demo::latestVisitor.phone);
    EXPECT_TRUE(user.reads("点赞记录cell#0 > 手机号", demo::latestVisitor.phone));
    EXPECT_TRUE(user.has("点赞记录cell#0 > 头像", "empty", false));
}

TEST_F(Storefront, AStrangersIdNamesNoFileAndARecycledRowKeepsNoFormerAvatar) {
    Device& user = logIn();
    const QString avatar =
        文件网络传输::OssHttps目录头() + format("ZvTavO/公共/SR/访客/visitor-{0}.jpg", demo::latestVisitor.phone);
    // The first leaves the folder; the second stays inside it, but is no one file's name.
    const QString strangers[] = {"../../陌生人", "陌生/人"};
    server.withStore([&](services::Store& store) {
        for (int n = 0; const QString& stranger : strangers) {
            const QString phone = demo::latestVisitor.phone + QString::number(++n);
            store.visitors.add({.openid = stranger, .phone = phone, .avatar = avatar, .nickname = "陌生人"});
            store.visitors.addLike(demo::owner.phone, stranger, QDateTime::currentDateTime(), "");
        }
    });
    server.slowDown("visitor-13900000104", 1s); // 山海's.
    // One row at a time, so that each search gives the row the same cell.
    user.tap({"底部导航 > 我的", "打开客户点赞记录"});
    user.type("搜索框", demo::latestVisitor.nickname);
    EXPECT_TRUE(user.has("点赞记录cell#0 > 头像", "empty", false));
    user.type("搜索框", "山海");
    EXPECT_TRUE(user.has("点赞记录cell#0 > 头像", "empty", true));
    EXPECT_TRUE(user.has("点赞记录cell#0 > 头像", "empty", false));

    // The strangers come first, and the visitor whose avatar they give loads it alongside them.
    user.type("搜索框", demo::latestVisitor.phone);
    EXPECT_TRUE(user.reads("点赞记录cell#2 > 手机号", demo::latestVisitor.phone));
    EXPECT_TRUE(user.has("点赞记录cell#2 > 头像", "empty", false));
    user.settle();
    for (const int row : {0, 1}) {
        EXPECT_TRUE(user.reads(format("点赞记录cell#{0} > 微信昵称", row), "陌生人"));
        EXPECT_TRUE(user.has(format("点赞记录cell#{0} > 头像", row), "empty", true));
    }
    const QString folder = GameManager::Sl实例->Cfg.小程序目录;
    EXPECT_FALSE(QFileInfo::exists(folder + "/../陌生人.头像"));
    for (const QString& name : QDir(folder + "/头像信息").entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        EXPECT_TRUE(name.startsWith("visitor-")) << qPrintable(name);
}

TEST_F(Storefront, ALikeOfARemovedPlanShowsWhatWasKeptAndOpensNothing) {
    Device& user = logIn();
    user.tap("底部导航 > 我的");
    for (const bool removed : {false, true}) {
        user.tap("打开客户点赞记录");
        user.type("搜索框", demo::latestVisitor.phone);
        user.tap(QString("点赞记录cell#0 > ") + demo::latestVisitor.nickname);
        for (const int row : {0, 1, 2}) // A picture, a panorama and a video's cover.
            EXPECT_TRUE(user.has(format("photo#{0}", row), "empty", false)) << removed << row;
        if (removed) {
            user.tap("点击查看大图#0");
            user.settle();
            EXPECT_TRUE(user.misses("图片放大"));
        }
        user.back();
        user.back();
        std::erase_if(saveInfo().小程序数据->小程序方案s,
                      [](const auto& plan) { return plan->方案数据->小程序方案id == demo::storefrontPlans[0]; });
    }
}

TEST(VisitorLog, GroupsRecordsIntoVisitsAndRefusesHostileLikes) {
    GameManager game;
    game.企业版所属账号 = "1";
    Config::设置目录();

    VisitorLog log;
    for (const char* id : {"A", "B"})
        log.对我点过赞的所有用户信息.push_back(
            std::make_shared<小程序c端用户>(小程序c端用户{.openid = id, .昵称 = id}));
    const std::pair<const char*, const char*> records[] = {{"B", "0"}, {"A", ""},  {"A", "1"}, {"A", "2"},
                                                           {"B", ""},  {"B", "3"}, {"C", "4"}, {"A", ""}};
    for (int id = 0; const auto& [visitor, liked] : records) {
        ++id;
        log.点赞总记录.push_back(std::make_shared<点赞记录>(点赞记录{id, visitor, DateTime(2024, 1, id), liked}));
    }
    const auto summary = [&](const QString& search) {
        QStringList lines;
        for (const StorefrontVisit& visit : log.visits(search))
            lines << format("{0}{1}:{2}", visit.用户信息->昵称, visit.time.day(), visit.likes.join(""));
        return lines.join(' ');
    };
    EXPECT_EQ(summary(""), "A2:12 B5:3 B1:0");
    EXPECT_EQ(summary("B"), "B5:3 B1:0");

    EXPECT_EQ(LikedItem("S1;图片;3.jpg").pictureIndex, 2);
    for (const char* text :
         {"S1;图片;0.jpg", "S1;图片;x.jpg", "S1;图片", "S1;别的;1.jpg", "../../x;视频;1.mp4", "S1/x;图片;1.jpg"})
        EXPECT_FALSE(LikedItem(text).kind) << text;
}

// The row of the storefront's name is placed by hand, as the layouts placed it.
TEST_F(Storefront, TheNameRowIsPlacedToWholePixelsWithoutLayouts) {
    Device& user = logIn();
    openStorefront(user);
    const QRectF row = user.place("资料编行");
    const auto place = [&](const char* name) {
        return user.place(QString("资料编行 > ") + name).translated(-row.topLeft());
    };
    const QRectF logo = place("小程序logoRaW"), name = place("公司名称"), time = place("同步时间");
    EXPECT_EQ(logo, QRectF(0, 0, 56, 56));
    EXPECT_EQ(name.left(), logo.right() + 12);
    EXPECT_EQ(time.top(), name.bottom() + 2);
    EXPECT_EQ(name.top(), row.height() - time.bottom());
    EXPECT_EQ(name.top(), std::round(name.top()));
    // The texts end a gap before "编辑", which ends where the chevron begins, at the row's end.
    EXPECT_EQ(row.width() - name.right(), 12 + 26 + 20);

    const auto* item = ui::Window::instance().quickWindow().contentItem()->findChild<QQuickItem*>("资料编行");
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->inherits("QQuickLayout"));
    // The row makes and places its parts itself, with no binding to evaluate.
    for (const QQuickItem* child : item->findChildren<QQuickItem*>()) {
        EXPECT_FALSE(child->inherits("QQuickLayout")) << child->metaObject()->className();
        EXPECT_EQ(qmlContext(child), nullptr) << qPrintable(child->objectName());
    }

    // Without a time of the last sync, the name alone is centred in the row.
    item->findChild<QQuickItem*>("同步时间")->setProperty("text", "");
    ASSERT_TRUE(eventually([&] { return place("公司名称").top() == std::round((row.height() - name.height()) / 2); }));
    EXPECT_TRUE(user.misses("资料编行 > 同步时间"));
}

} // namespace
} // namespace tavo::test
