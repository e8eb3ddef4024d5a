/*
 * Drives an order's design picture page by taps and checks the results in three places: the
 * server's bucket, the order stored on the server and the order in this device's memory. The
 * fixture's open() has to run first, because it sets the user and the order code that the other
 * helpers read. Uploads and deletions finish some time after the tap, so most checks on the server
 * poll until the expected state comes. The cases cover upload, a failure halfway, reuse of a freed
 * number, and paths that leave the order's folder.
 */
#include "data/storage_keys.h"
#include "order_journey.h"
#include "orders/design_pictures_page.h"
#include "orders/schedule_page.h"
#include "platform/files.h"

namespace tavo::test {
namespace {

class Design : public OrderJourney {
protected:
    // The order is looked up again by its code, so the page opens on the object that this device's
    // list holds.
    void open() {
        user = &logIn(demo::staff);
        code = addOrder();
        openSchedule(local(code))->创建_设计效果图();
    }

    // The colour lets a test tell a new picture from an earlier one that had the same object name.
    QString pictureFile(const QString& name, QColor colour = Qt::red) {
        Picture picture(64, 48, QImage::Format_RGB32);
        picture.fill(colour);
        writeFile(folder.filePath(name), encodeJpeg(picture));
        return folder.filePath(name);
    }

    // The picker's answer is queued before the tap, since the tap is what asks for it.
    void upload(const char* entry, const QStringList& files) {
        user->desktop.picks.push_back(files);
        user->tap({"UPBtn", entry});
    }

    /// The file names in the order's folder of the bucket.
    QStringList objects() const {
        const QString prefix = storageKeys::scheduleData() + code + '/';
        return server.objectKeys(prefix).replaceInStrings(prefix, "");
    }

    bool storedItemsCome(std::size_t count) {
        return eventually([&] { return stored(code)->设计图.设计内容.size() == count; });
    }

    Device* user = nullptr;
    QString code;
};

TEST_F(Design, UploadsReachAnAdministratorReadOnlyAndGoWithTheOrder) {
    // The administrator is logged in before the order exists, so what this device shows later
    // reached it while it was running.
    OtherDevice& admin = logInOther(demo::administrator);
    open();
    upload("上传图片", {pictureFile("a.jpg"), pictureFile("b.jpg")});
    ASSERT_TRUE(storedItemsCome(2));
    const QString video = server.objectKeys(storageKeys::officialPlans + demo::fullPlan.name).filter(".mp4").first();
    writeFile(folder.filePath("film.mp4"), server.object(video).value());
    upload("上传视频", {folder.filePath("film.mp4")});
    ASSERT_TRUE(user->misses("载入视频..."));
    user->tap("完成");
    ASSERT_TRUE(storedItemsCome(3));
    EXPECT_TRUE(user->has("视频SR > 缩略图", "empty", false));
    // Pictures and videos share one numbering, and a video adds a cover object beside itself:
    // three items make four objects.
    EXPECT_EQ(objects(), QStringList({"0.jpg", "1.jpg", "2.mp4", "2.mp4_封面图"}));

    user->tap({"UPBtn", "上传视频"});
    EXPECT_TRUE(user->sees("视频已达到最大数量(1个)"));
    user->tap({"对话框 > 确定", "设计中"});
    // The video button was tapped twice but the picker opened for it once: the second tap ended in
    // the message.
    EXPECT_EQ(user->desktop.pickerMaximums, QList({20, 1}));

    admin.tap({"通知", "未读列表 > 新增设计图"});
    EXPECT_TRUE(admin.has("图片SR > 素材缩略图#1 > 缩略图", "empty", false));
    EXPECT_TRUE(admin.has("设计中", "checked", true));
    EXPECT_TRUE(admin.has("设计CG", "enabled", false));
    EXPECT_TRUE(admin.misses("UPBtn"));
    EXPECT_TRUE(admin.misses("删除BTN"));

    user->back();
    user->tap({"更多3个点", "删除订单", "对话框 > 确定"});
    EXPECT_TRUE(eventually([&] { return objects().isEmpty(); }));
    EXPECT_TRUE(admin.sees("订单不存在"));
}

TEST_F(Design, FilesBeforeAFailureAreSavedInTheOrderAsItIsByThen) {
    open();
    // The second upload is held, which leaves time to replace the order while the page is still
    // working.
    server.hang("PUT /" + storageKeys::scheduleData() + code + "/1.jpg");
    upload("上传图片", {pictureFile("a.jpg"), pictureFile("b.jpg"), folder.filePath("gone.jpg"), pictureFile("d.jpg")});
    ASSERT_TRUE(eventually([&] { return !server.bucketRequests("/1.jpg").isEmpty(); }));
    // The copy takes the place of the object under the same code. Saving the pictures into the
    // object the page began with would lose the new hotel.
    const auto synced = std::make_shared<档期信息>(*stored(code));
    synced->信息表.酒店 = "南山礼堂";
    saveInfo().总档期.put(synced);
    server.clearFaults();

    EXPECT_TRUE(user->sees("上传错误"));
    // The third file was never written, so the run stops there: of four picks, two are kept and
    // d.jpg is not sent.
    EXPECT_EQ(user->count("图片SR > 素材缩略图"), 2);
    ASSERT_TRUE(storedItemsCome(2));
    EXPECT_EQ(stored(code)->信息表.酒店, "南山礼堂");
    EXPECT_EQ(objects(), QStringList({"0.jpg", "1.jpg"}));
}

TEST_F(Design, AFreedIdShowsItsNewPicture) {
    open();
    upload("上传图片", {pictureFile("a.jpg"), pictureFile("b.jpg")});
    user->tap("素材缩略图#0");
    ASSERT_TRUE(user->has("大图_0 > 图片", "empty", false));
    EXPECT_TRUE(user->misses("点赞"));
    user->back();
    user->tap({"素材缩略图#0 > 删除BTN", "对话框 > 确定"});
    // Number 0 is free once the bucket holds 1.jpg alone; the next upload has to wait for that.
    ASSERT_TRUE(eventually([&] { return objects() == QStringList{"1.jpg"}; }));

    upload("上传图片", {pictureFile("c.jpg", Qt::blue)});
    ASSERT_TRUE(eventually([&] { return local(code)->设计图.设计内容.size() == 2; }));
    user->wait(2s);
    // The new picture takes the freed name 0.jpg but stands last in the list, at index 1.
    EXPECT_EQ(local(code)->设计图.设计内容[1].路径, code + "/0.jpg");
    for (const char* picture : {"素材缩略图#1 > 缩略图", "大图_1 > 图片"}) {
        ASSERT_TRUE(user->has(picture, "empty", false));
        // JPEG is lossy, so the blue is compared with a bound and not with 255. The former red
        // picture would fail it.
        EXPECT_GT(user->property(picture, "picture").value<QImage>().pixelColor(5, 5).blue(), 200);
        user->tap(picture);
    }
}

TEST_F(Design, APathOutsideTheOrdersFolderTouchesNothing) {
    open();
    // These are the bare code, an empty name, parent folders, a backslash, a folder whose name
    // merely begins with the code, a second entry after a semicolon, and an absolute path.
    for (const QString& path : {code, code + "/", code + "/..", code + "/../OTHER1/0.jpg", code + "/a\\b.jpg",
                                code + "X/0.jpg", code + "/0.jpg;OTHER1", QString("/etc/passwd")})
        EXPECT_EQ(designFile(code, path), MediaPath()) << qPrintable(path);

    const QString foreign = storageKeys::scheduleData() + "OTHER1/0.jpg";
    server.putObject(foreign, "x");
    // The entry is put straight into memory, so the page has to be refreshed before it shows it.
    local(code)->设计图.设计内容.emplace_back(查看素材类型::图片, "OTHER1/0.jpg", 0);
    screens().shell->refreshTopPage(企业版刷新分类::档期数据同步);
    user->tap({"素材缩略图", "删除BTN", "对话框 > 确定"});
    EXPECT_TRUE(user->sees("图片SR > 空状态"));
    // Requests still queued are let out first; otherwise their absence below would prove nothing.
    drain();
    EXPECT_TRUE(server.bucketRequests("OTHER1").isEmpty());
    EXPECT_TRUE(server.object(foreign));
}

using DesignGallery = Journey;

TEST_F(DesignGallery, Pages) {
    Device& user = logIn();
    openSchedule(saveInfo().总档期.find(demo::confirmedOrder.code()))->创建_设计效果图();
    user.screenshot("设计效果图");
    user.tap("全景t");
    user.screenshot("设计效果图-全景");
}

} // namespace
} // namespace tavo::test
