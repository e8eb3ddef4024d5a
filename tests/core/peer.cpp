#include "peer.h"

#include "link/device_info.h"
#include "platform/json/json.h"
#include "platform/settings.h"
#include "platform/version.h"
#include "support/test.h"

namespace tavo::test {

Peer::Peer(const QString& phone, const QString& password, const QString& device) {
    finish(connection_.open(settings().serverHost, settings().serverPort));
    lifetime_.start(keepFrames());
    本机数据 hello = 本机数据::ofThisDevice();
    hello.设备唯一码 = device;
    send(AgreementType::TavOHello, json::write(hello));
    send(AgreementType::TavOLogin, joinFields({phone, password, appVersion()}));
    EXPECT_TRUE(eventually([this] { return !received(AgreementType::TavOLogin).empty(); }));
}

void Peer::send(AgreementType kind, const QString& text) {
    connection_.send(Frame::withText(qint32(kind), text).encode());
}

QStringList Peer::received(AgreementType kind) const {
    QStringList texts;
    for (const Frame& frame : frames_) {
        if (frame.kind == qint32(kind))
            texts << frame.text();
    }
    return texts;
}

Task<> Peer::keepFrames() {
    while (const auto frame = co_await connection_.receive())
        frames_.push_back(*frame);
}

} // namespace tavo::test
