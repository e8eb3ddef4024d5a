/*
 * Opens the developer test pages as a logged-in user and drives them by taps, keys and drags.
 * Results are read from the screen, from toasts, from the log and from what the local servers
 * received. Screenshots are taken along the way.
 */
#include "devtest/test_pages.h"
#include "host/outbox.h"
#include "journey/journey.h"
#include "platform/json/value.h"
#include "platform/settings.h"
#include "services/http_server.h"

namespace tavo::test {
namespace {

class TestPagesGallery : public Journey {
protected:
    TestPagesGallery() : Journey(Seed::Accounts) {}

    // Initialised after the base class, whose constructor has already seeded the accounts that
    // this login needs.
    Device& user = logIn();
};

TEST_F(TestPagesGallery, TheNativeCallsAreAnswered) {
    ASSERT_TRUE(user.has("方案按钮#0 > R", "empty", false)); // Now the cache holds a cover to upload.
    openTestPage("ceshi");
    user.screenshot("测试-原生调用");
    user.tap({"测试调用java", "得到视频信息与第1帧数的图片", "字颜色", "显示隐藏", "后台上传"});
    // The upload runs in the background, so the test waits until an object shows up in the folder
    // of this account.
    EXPECT_TRUE(eventually(
        [&] { return !server.objectKeys(QString("测试服务器区/测试") + demo::owner.phone + "/").isEmpty(); }));
    EXPECT_EQ(user.toasts.value(0), "Vexa 调用 Java");
    EXPECT_TRUE(user.toasts.value(1).startsWith("Cancelled picking video file: "));
    EXPECT_FALSE(logged("没有这个原生方法"));

    // The picture has to be queued before the tap that opens the picker.
    user.desktop.picks.push_back({":/assets/软件图标.png"});
    user.tap({"cesgu", "btn"});
    EXPECT_TRUE(user.has("ImageView", "empty", false));
    user.screenshot("测试-图片加载");
    // There is no such object, so loading it must end in an error in the log.
    user.type("图片地址", server.endpoints().objects + "absent.jpg");
    user.tap("加载地址");
    EXPECT_TRUE(eventually([] { return logged("错误"); }));
}

TEST_F(TestPagesGallery, AKeyDropsTheLinkAndTheFramePagesRun) {
    openTestPage("手动掉线测试重连");
    user.screenshot("测试-掉线与分享");
    user.tap({"分享微信", "模拟卡片 > 确定"});
    EXPECT_EQ(Outbox::records("share-mini-program").at(0)["page"].toString(),
              QString("pages/index?scene=") + demo::owner.phone);
    // 断开Scoket drops the link only in a frame in which 暂停继续 was not let go too.
    user.chord({Qt::Key_1, Qt::Key_2});
    user.wait(100ms);
    user.chord({Qt::Key_2, Qt::Key_1});
    user.wait(100ms);
    EXPECT_FALSE(logged("断开Scoket"));
    // Forgetting the earlier requests makes sure that the one awaited below was sent after the
    // link was dropped.
    server.forgetReceived();
    user.key(Qt::Key_2);
    EXPECT_TRUE(eventually([&] { return !server.scriptRequests("Get_SRinfo").isEmpty(); }));
    EXPECT_TRUE(logged("断开Scoket"));
    user.perform("loaded", {});

    openTestPage("FollowMouse");
    user.drag(QPointF(200, 300), {220, 500});
    EXPECT_EQ(user.place("指针").center(), QPointF(220, 500));
    user.screenshot("测试-跟随鼠标");
    openTestPage("显示FPS");
    EXPECT_TRUE(user.sees("FPS: 144"));
    user.screenshot("测试-帧率");
}

TEST_F(TestPagesGallery, TheCompletionRequestCarriesItsKeyButNeverLogsIt) {
    const QString reply = QStringLiteral("\uFEFF一位温和而风趣的主持人。");
    // Declared before the service whose handler writes into it, so it outlives that handler.
    std::optional<services::HttpRequest> received;
    services::HttpServer service([&](const services::HttpRequest& request, services::HttpResponder responder) {
        received = request;
        responder.send(services::HttpResponse::text(reply));
    });
    // Port 0 lets the system choose a free port. It is known only after this call, so the address
    // is put together afterwards, and before the page is opened.
    service.listen(0);
    settings().completionBase = format("http://127.0.0.1:{0}", service.port());
    settings().completionKey = "sesame";
    openTestPage("测试GPT");
    ASSERT_TRUE(user.reads("回复", reply));
    user.screenshot("测试-文本补全");
    // The request is certain to be there, because the handler stores it before it sends the reply
    // that the page has just shown.
    EXPECT_EQ(received->path, "/v1/engines/text-davinci-002/completions");
    EXPECT_EQ(received->headers["authorization"], "Bearer sesame");
    EXPECT_EQ(json::Value::parse(received->body)["max_tokens"].as<int>(), 2048);
    EXPECT_FALSE(logged("sesame"));
    EXPECT_TRUE(logLines().contains(reply)); // As it came, with its byte-order mark.
}

} // namespace
} // namespace tavo::test
