// The link byte by byte, against a server that says exactly what the test tells it to.
#include "core_fixture.h"
#include "link/messages.h"
#include "platform/callback_registry.h"
#include "platform/error.h"
#include "platform/json/value.h"
#include "platform/settings.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace tavo::test {
namespace {

using testing::ElementsAre;

// Builds the bytes with the link's own encoder, so a test can split, join or follow them with
// rubbish before they are written.
QByteArray frame(AgreementType kind, const QString& text) {
    return StartSockets::String_完整的数据包(text, kind);
}

QByteArray psdReply(bool found, const QString& link) {
    return Frame::withFlag(qint32(AgreementType::PsdLink), found, link).encode();
}

// The test plays the server: it accepts the link's connection, reads its frames with a reader of
// its own and writes raw bytes back.
class SocketWire : public DeviceTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
        // The address must be in the settings before the link connects. listen was given no port,
        // so the system picks a free one, which is passed on here.
        settings().serverHost = "127.0.0.1";
        settings().serverPort = listener.serverPort();
        s字符串回调调用字典::添加方法<QString>("TavO分享", [this](const QString& text) {
            shares << text;
            // The tick of the frame in which a share arrives is kept beside its text, so that a
            // test can tell whether two shares came in the same update.
            ticks.push_back(FrameClock::instance().ticks());
        });
        link.连接服务器();
        accept();
    }

    // Serves the first connection and each reconnection alike. The hello is taken off here, so the
    // following next() returns the first frame after it.
    void accept() {
        ASSERT_TRUE(eventually([this] { return listener.hasPendingConnections(); }));
        remote = listener.nextPendingConnection();
        // Without this option the system may hold back small writes and join them, which would
        // spoil the tests that send single bytes.
        remote->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Bytes left from an earlier connection must not be put in front of the new one's first
        // frame.
        reader = {};
        hello = next();
    }

    void write(const QByteArray& bytes) {
        remote->write(bytes);
        remote->flush();
    }

    // Frames that arrive together stay in the reader for later calls. If none comes in time, the
    // expectation fails and an empty frame is returned, so the test runs on.
    Frame next() {
        EXPECT_TRUE(eventually([this] { return reader.append(remote->readAll()), reader.hasFrame(); }));
        return reader.next().value_or(Frame());
    }

    QTcpServer listener;
    QTcpSocket* remote = nullptr;
    FrameReader reader;
    Frame hello;
    QStringList shares;
    std::vector<qint64> ticks;
    // Declared last, and so destroyed first, while the listener and the recorded lists still
    // exist.
    StartSockets link;
};

TEST_F(SocketWire, TheHelloComesFirstAndTakesTheOverlayAway) {
    EXPECT_EQ(hello.kind, 1000);
    const auto fields = json::Value::parse(hello.text());
    EXPECT_EQ(fields["IP"].as<QString>(), "该功能暂不做");
    EXPECT_TRUE(fields["重连参数"].isNull());
    EXPECT_FALSE(fields["重连"].as<bool>());
    EXPECT_THAT(shown.overlayTexts, ElementsAre("正在连接Zorvek服务器..."));
    EXPECT_EQ(shown.openOverlays, 0);
}

// The stream holds three shares among an unknown kind, a kind that must not open its dialog from
// the wire, and a greeting with broken JSON. It is sent once byte by byte and once whole, which
// makes six shares. No two neighbouring ticks may be equal, as each share needs an update of its
// own.
TEST_F(SocketWire, SplitAndGluedFramesArriveWholeInOrderOneAnUpdate) {
    const QByteArray stream = frame(AgreementType::TavO分享, "甲+&%41") + frame(AgreementType(77), "unknown") +
                              frame(AgreementType::掉线弹窗, "local") + frame(AgreementType::Hello, "{ broken") +
                              frame(AgreementType::TavO分享, "b") + frame(AgreementType::TavO分享, "c");
    for (const char byte : stream) {
        write(QByteArray(1, byte));
        pump();
    }
    write(stream);

    ASSERT_TRUE(eventually([this] { return shares.size() == 6; }));
    EXPECT_THAT(shares, ElementsAre("甲+&%41", "b", "c", "甲+&%41", "b", "c"));
    EXPECT_EQ(std::ranges::adjacent_find(ticks), ticks.end());
    EXPECT_TRUE(shown.dialogs.empty());
}

TEST_F(SocketWire, ABareHeaderWaitsForAFurtherByte) {
    // A frame with empty text is nothing but a header. It is held back although it is complete,
    // and the single byte written below releases it.
    write(frame(AgreementType::TavO分享, "first") + frame(AgreementType::TavO分享, ""));
    ASSERT_TRUE(eventually([this] { return !shares.empty(); }));
    pass(1s);
    EXPECT_EQ(shares.size(), 1);
    write(QByteArray(1, '\1'));
    EXPECT_TRUE(eventually([this] { return shares.size() == 2; }));
}

TEST_F(SocketWire, EachReturnToTheForegroundSendsOneExactHeartbeat) {
    finish(frames(12));
    // Breaking the link first shows that a reconnection does not add a second heartbeat, which
    // would turn up below in place of "next".
    remote->abort();
    accept();
    finish(frames(12));

    game.后台切回前台回调();
    sendMessage(AgreementType::TavO获取权限验证, {"next"});
    // The length 1 comes first, lowest byte first, then four bytes of kind, and the last byte is
    // the text "1".
    EXPECT_EQ(next().encode(), QByteArray::fromHex("01 00 00 00 17 FC FF FF 31"));
    EXPECT_EQ(next().text(), "next");
}

TEST_F(SocketWire, AnImpossibleLengthEndsInANewConnectionWithAnEmptyBuffer) {
    // Read with the lowest byte first, the second length is 67108865, one more than 64 MiB. The
    // share ahead of the bad length must still arrive, and the rubbish behind it must not reach
    // the next connection.
    for (const char* length : {"ffffffff", "01000004"}) {
        shares.clear();
        write(frame(AgreementType::TavO分享, "before") + QByteArray::fromHex(length) + "garbage");
        accept();
        write(frame(AgreementType::TavO分享, "after"));
        ASSERT_TRUE(eventually([this] { return shares.size() == 2; }));
        EXPECT_THAT(shares, ElementsAre("before", "after"));
    }
}

TEST_F(SocketWire, AKickJustBeforeTheCloseIsNotLost) {
    actAs();
    // Shares are handed out one per update, so the twenty in front keep the kick waiting until the
    // connection is already closed.
    write(frame(AgreementType::TavO分享, "a").repeated(20) + frame(AgreementType::Kick, "账号在别处登录"));
    remote->disconnectFromHost();
    ASSERT_TRUE(eventually([this] { return !link.connected(); }));
    // Sending on the dead link must not start a reconnection either, which the checks after thirty
    // seconds confirm.
    sendMessageNow(AgreementType::心跳检测, {"1"}, {});

    ASSERT_TRUE(eventually([this] { return !shown.dialogs.empty(); }));
    pass(30s);
    ASSERT_EQ(shown.dialogs.size(), 1);
    EXPECT_EQ(shown.dialogs[0].text, "账号在别处登录");
    EXPECT_FALSE(shown.overlayTexts.contains("重连中...1/3"));
    EXPECT_FALSE(listener.hasPendingConnections());
}

TEST_F(SocketWire, FramesParkedBeforeLoginFollowTheNextGreetingExceptALogin) {
    link.dropConnection();
    // All three are sent while there is no connection. The login is dropped, and the other two
    // keep their order and wait for the server's greeting, not just for the new connection.
    sendMessageNow(AgreementType::验证码, {"注册", "123"}, [] { FAIL() << "a parked frame reports nothing"; });
    sendMessageNow(AgreementType::TavOLogin, {"123", "old"}, {});
    sendMessageNow(AgreementType::TavO获取权限验证, {"654321"}, {});
    accept();
    write(frame(AgreementType::Hello, "[]"));

    EXPECT_THAT(splitFields(next().text()), ElementsAre("注册", "123"));
    EXPECT_EQ(next().text(), "654321");
}

TEST_F(SocketWire, AFieldHoldingTheSeparatorIsRefused) {
    EXPECT_THROW(sendMessage(AgreementType::TavO注册, {"123", "a" + fieldSeparator + "b"}), Error);
    // This kind may carry the separator. Its arrival as the first frame also shows that the
    // refused message sent nothing.
    sendMessage(AgreementType::TavO分享, {fieldSeparator});
    EXPECT_EQ(next().kind, 1007);
}

TEST_F(SocketWire, PsdRepliesAnswerTheOldestRequestAndALostLinkAnswersAll) {
    // Declared before the lifetimes, and so still there when they end the tasks that write into
    // it.
    std::map<int, QString> links;
    Lifetime closedPage;
    Lifetime page;
    for (const int id : {1, 2, 3, 4}) {
        (id == 1 ? closedPage : page).start([&links, id]() -> Task<> {
            const QString link = co_await requestPsdLink(id);
            links[id] = link;
        });
        EXPECT_EQ(next().text(), QString::number(id));
    }
    // Request 1 keeps its place in line although its page is gone. It uses up the reply "one", so
    // the refusal goes to 2 and "three" to 3; request 4 gets an empty link when the connection is
    // lost.
    closedPage.end();
    write(psdReply(true, "one") + psdReply(false, "no link") + psdReply(true, "three"));
    remote->disconnectFromHost();
    accept();
    EXPECT_EQ(links, (std::map<int, QString>{{2, ""}, {3, "three"}, {4, ""}}));
}

TEST_F(DeviceTest, AFailedFirstConnectionEndsInTheAlertWhichQuits) {
    settings().serverHost = "localhost"; // Only a name that holds "www." is looked up.
    StartSockets link;
    link.连接服务器();
    ASSERT_TRUE(eventually([this] { return !shown.dialogs.empty(); }));
    EXPECT_EQ(shown.dialogs[0].text, "网络连接失败，请检查您的网络并重新打开软件！");
    // Both answers to the alert lead to quitting, hence two calls.
    shown.dialogs[0].confirmed();
    shown.dialogs[0].declined();
    EXPECT_THAT(shown.calls, ElementsAre("quit", "quit"));
}

// The first screen measures about 7.1 inches across the diagonal and the second about 4.6. The
// third reaches about 14.8 inches because of its low density, but has too few pixels.
TEST(DeviceInfo, ATabletIsLargeInBothPixelsAndInches) {
    EXPECT_EQ(本机数据::判断是不是安卓平板({1280, 800}, 213), 客户端类型::AndroidPad);
    EXPECT_EQ(本机数据::判断是不是安卓平板({720, 1280}, 320), 客户端类型::Android);
    EXPECT_EQ(本机数据::判断是不是安卓平板({799, 700}, 72), 客户端类型::Android);
}

} // namespace
} // namespace tavo::test
