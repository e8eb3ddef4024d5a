/*
 * Runs the app's update check against the local services, from the announced version to the
 * install request. The package lies in the bucket before each test, and the install requests are
 * read back from the outbox. The tests cover an unchanged version, a normal update, a repeated
 * offer and a download with the wrong content.
 */
#include "host_fixture.h"
#include "platform/files.h"

namespace tavo::test {

using namespace 设备硬件调用;

class Update : public HostTest {
protected:
    Update() { server.putObject("app/Tavo.apk", package); }

    // The assertion leaves only this helper when it fails; the calling test runs on.
    void awaitOffer() {
        server.announceUpdate(99.5, "app/Tavo.apk");
        检查更新();
        ASSERT_TRUE(user.sees("发现新版本"));
    }

    ui::Item popup() const { return window.canvas().find("安卓更新下载"); }
    static std::vector<QJsonObject> installs() { return Outbox::records("install"); }

    // Declared before the package, and both are ready when the constructor's body stores the
    // object.
    services::LocalServices& server = connect();
    QByteArray package{300'000, 'p'};
};

// An answer that names the running version and an empty list must both end in the same toast.
TEST_F(Update, TheSameVersionIsOnlyAToast) {
    server.answer("Checkforupdates", R"([{"版本号":"1.0","软件类型":"Tavo_Android","下载地址":"a"}])", 1);
    检查更新();
    ASSERT_TRUE(eventually([&] { return toasts.size() == 1; }));
    server.answer("Checkforupdates", "[]", 1);
    检查更新();
    ASSERT_TRUE(eventually([&] { return toasts.size() == 2; }));
    EXPECT_EQ(toasts.count("软件已经是最新!"), 2);
}

TEST_F(Update, ANewerVersionGivesOneDownloadAndOneInstall) {
    // A file already lies at the target path, so the later comparison proves that the download
    // replaced it.
    writeFile(apkFilePath(), "an older package");
    awaitOffer();
    user.tap("对话框 > 确定");
    ASSERT_TRUE(eventually([] { return !installs().empty(); }));
    EXPECT_EQ(ui::Label(popup().child("下载进度文字")).text(), "正在更新...100%");
    EXPECT_EQ(readFile(apkFilePath()), package);
    EXPECT_TRUE(installs()[0]["data"].toString().startsWith("content://com.qmpx.ZvKorun.provider/"));

    user.tap("知道了");
    user.screenshot("安卓更新下载");
    // From here only new requests count. The second offer finds the package already on disk, so it
    // must neither fetch it again nor ask for a second install.
    server.forgetReceived();
    awaitOffer();
    user.back();
    user.settle();
    EXPECT_TRUE(server.bucketRequests().isEmpty());
    EXPECT_EQ(installs().size(), 1u);
}

TEST_F(Update, CannotBeDeclinedAndInstallsNothingUnverified) {
    host->simulation().sdkVersion = 23;
    // The download succeeds but its body is not the stored package. The update must end as failed,
    // close its popup and request no install.
    server.answer("Tavo.apk", "something else");
    awaitOffer();
    user.back();
    ASSERT_TRUE(eventually([] { return logged("更新下载失败"); }));
    EXPECT_FALSE(popup());
    EXPECT_TRUE(installs().empty());

    server.clearFaults();
    awaitOffer();
    // Going back does not decline the offer: the download starts all the same, and this time it
    // leads to an install.
    user.back();
    ASSERT_TRUE(eventually([] { return !installs().empty(); }));
    EXPECT_EQ(installs()[0]["data"].toString(), "file://" + apkFilePath());
}

} // namespace tavo::test
