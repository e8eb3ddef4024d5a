/*
 * Turns calls meant for other apps into hand-overs, which hold a record for the outbox and the
 * words for a card. The WeChat methods add theirs to the outbox themselves, while `handoverOf`
 * only builds one and leaves it to its caller. The registered functions keep references to the
 * outbox and the simulation, so both must live as long as the table can be called.
 */
#include "host/simulated_apps.h"

#include <QFileInfo>

namespace tavo {

void addWeChatMethods(NativeMethods& methods, Outbox& outbox, const Simulation& simulation) {
    const auto add = [&](const QString& name, auto method) {
        methods.immediate.add(native::weChatClass, name, std::move(method));
    };
    // Does nothing, but has to be registered because the table throws for an unknown name. The
    // caller gets an empty `QVariant`.
    add("GetInstance", [] {});
    // Reads the simulation at each call, so a change made by a test counts from the next call on.
    add("IsWeChatInstalled", [&simulation] { return simulation.weChatInstalled; });
    add("跳转到小程序", [&outbox](const QString& program, const QString& page) {
        outbox.add({.kind = "open-mini-program",
                    .fields = {{"program", program}, {"page", page}},
                    .heading = "打开微信小程序",
                    .text = "在手机上，微信会打开这个小程序页面。",
                    .detail = page});
    });
    // The cover is left out of the fields: the outbox writes it to a file of its own and adds that
    // file's name as "picture". An empty cover leaves out both.
    add("分享小程序至微信", [&outbox](int scene, const QString& fallback, const QString& program, const QString& page,
                                      const QString& title, const QString& description, const QByteArray& cover) {
        outbox.add({.kind = "share-mini-program",
                    .fields = {{"scene", scene},
                               {"fallback", fallback},
                               {"program", program},
                               {"page", page},
                               {"title", title},
                               {"description", description}},
                    .heading = "分享给微信好友",
                    .title = title,
                    .text = description,
                    .detail = page,
                    .jpeg = cover});
    });
    add("分享文字至微信", [&outbox](int scene, const QString& text) {
        outbox.add({.kind = "share-text",
                    .fields = {{"scene", scene}, {"text", text}},
                    .heading = "分享给微信好友",
                    .text = text});
    });
}

void addFileProviderMethods(NativeMethods& methods) {
    // The activity goes unused but must stay a parameter, since the table compares the number of
    // arguments.
    methods.immediate.add(native::fileProviderClass, "getUriForFile",
                          [](const QVariant& /*activity*/, const QString& authority, const QString& path) {
                              return format("content://{0}/files/{1}", authority, QFileInfo(path).fileName());
                          });
}

Handover handoverOf(const native::Intent& intent) {
    // Both must match; a view action with another type ends in the error below.
    if (intent.action == native::viewAction && intent.type == native::packageType) {
        return {.kind = "install",
                .fields = {{"data", intent.data}, {"type", intent.type}, {"grantsRead", intent.grantsRead}},
                .heading = "安装更新",
                .text = "安装包已下载并通过校验。在手机上，系统会接着安装它。",
                .detail = intent.data};
    }
    if (intent.action == native::notificationSettingsAction) {
        return {.kind = "notification-settings",
                .fields = QJsonObject::fromVariantMap(intent.extras),
                .heading = "系统通知设置",
                .text = "在手机上，这里会打开本应用的通知设置。"};
    }
    throw Error("没有应用可以打开：" + intent.action);
}

} // namespace tavo
