/*
 * Holds the steps shared by the pages that send something: filling in the sender, copying objects,
 * registering a share with the server and handing over the card. The first three prepare or store
 * the share, while the card is sent separately with a picture that may be missing.
 */
#include "share/share_steps.h"

#include "data/game_manager.h"
#include "data/storefront.h"
#include "link/media_transfer.h"
#include "link/messages.h"
#include "platform/await.h"
#include "platform/callback_registry.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "shell/device.h"

#include <QFileInfo>

namespace tavo {
namespace {

constexpr Duration replyLimit = 20s;

// Wraps the promise in a task, the form in which it is passed to the time limit below.
Task<> awaitReply(Promise<> reply) {
    co_await reply;
}

} // namespace

Share shareFromStorefront() {
    const 小程序数据& storefront = *saveInfo().小程序数据;
    return {.TopTexturePath = storefront.ads_bg,
            .UesrLogoPath = storefront.ads_logo,
            .UserName = storefront.name,
            .Signature = storefront.introduce,
            .Uesrinfo = {storefront.tel, storefront.address}};
}

Task<QString> copyForSharing(QString object) {
    const QString extension = QFileInfo(object).suffix();
    const QString checksum = (co_await 文件网络传输::获取ossObjdata(object)).crc64;
    // With checksum 123, "a/b.jpg" becomes "ZvTavO/临时分享文件/123.jpg", and a name without a suffix
    // gets no dot.
    const QString copy = "ZvTavO/临时分享文件/" + checksum + (extension.isEmpty() ? "" : '.' + extension);
    co_await 文件网络传输::复制oss文件到oss另一个目录(object, copy);
    co_return copy;
}

Task<> sendShare(AgreementType kind, Share share, std::function<void(const QString&)> stored) {
    const Promise<> reply;
    const QString key = kind == AgreementType::TavO单方案分享 ? "单方案分享" : "TavO分享";
    // Registered before the message goes out, so that a quick reply finds its handler. The handler
    // holds its own copy of the promise and outlasts this coroutine; a further reply after the
    // first is ignored.
    s字符串回调调用字典::添加方法<QString>(key, [reply, stored](const QString& id) {
        if (reply.settled())
            return;
        stored(id);
        reply.resolve();
    });
    sendMessage(kind, {json::write(share)});
    co_await within(replyLimit, awaitReply(reply));
}

Task<Picture> shareCover() {
    try {
        if (企业版信息::小程序分享封面图.isNull())
            co_await 小程序数据::获取小程序分享图();
    } catch (const std::exception& error) {
        // A failed load is logged only, so callers get whatever picture is held, possibly null,
        // and no exception.
        logError(messageOf(error));
    }
    co_return 企业版信息::小程序分享封面图;
}

void sendCard(const QString& title, const QString& description, const QString& page, const Picture& picture,
              QSize size) {
    const QByteArray jpeg = picture.isNull() ? QByteArray() : encodeJpeg(resized(picture, size));
    设备硬件调用::分享小程序自定页到微信好友(title, description, page, jpeg);
}

} // namespace tavo
