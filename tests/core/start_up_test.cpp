/*
 * Checks that declining the user agreement only quits, and that accepting it lets the push
 * channels be created and the connection to the server be made.
 */
#include "core_fixture.h"
#include "platform/native.h"

namespace tavo::test {
namespace {

// Installs itself as the native side for as long as it lives and writes each quit, method call and
// new channel into one list, which shows their order.
struct RecordingHost : native::Host, native::Push {
    RecordingHost() { native::install(this); }
    ~RecordingHost() override { native::install(nullptr); }

    native::Push& push() override { return *this; }
    void quit() override { calls << "quit"; }
    QVariant call(const QString&, const QString& method, const QVariantList&) override {
        calls << method;
        return {};
    }
    // Answers from the same list, so emptying calls also makes the channels unknown again.
    bool hasChannel(const QString& id) const override { return calls.contains(id); }
    void createChannel(const native::Channel& channel) override { calls << channel.id; }

    QStringList calls;
};

using StartUp = CoreTest;

TEST_F(StartUp, TheNetworkSideStartsOnlyWithTheUsersAgreement) {
    RecordingHost host;
    game.用户协议回调(false);
    EXPECT_EQ(std::exchange(host.calls, {}), QStringList{"quit"});

    game.用户协议回调(true);
    game.初始化极光推送();
    EXPECT_EQ(host.calls, (QStringList{"传输服务", "企业消息", "公共消息", "GetInstance"}));
    EXPECT_TRUE(eventually([this] { return server.connectionCount() == 1; }));
}

} // namespace
} // namespace tavo::test
