#include "platform/native.h"
#include "platform/settings.h"
#include "shell/device.h"

namespace tavo::设备硬件调用 {

namespace {

constexpr int toAFriend = 0;

void callWeChat(const QString& method, const QVariantList& arguments) {
    if (native::call(native::weChatClass, "IsWeChatInstalled").toBool())
        native::call(native::weChatClass, method, arguments);
    else
        inform("微信检测", "您当前未安装微信");
}

} // namespace

void 打开小程序(const QString& 自定义页) {
    callWeChat("跳转到小程序", {settings().miniProgramId, 自定义页});
}

void 分享小程序自定页到微信好友(const QString& 标题, const QString& 说明, const QString& 自定义页,
                                const QByteArray& 封面图32K以内5比3) {
    callWeChat("分享小程序至微信", {toAFriend, settings().shareFallback, settings().miniProgramId, 自定义页, 标题, 说明,
                                    封面图32K以内5比3});
}

void 分享文本到微信好友(const QString& 文本) {
    callWeChat("分享文字至微信", {toAFriend, 文本});
}

} // namespace tavo::设备硬件调用
