#include "account/push_listener.h"

#include "account/notice_cell.h"
#include "account/notice_jumps.h"
#include "data/enterprise.h"
#include "data/stored_password.h"
#include "platform/error.h"
#include "platform/json/value.h"
#include "shell/page.h"
#include "shell/start_up_load.h"

namespace tavo::极光推送监听 {
namespace {

/// A tap may have started the app. False when no automatic login is going to come.
Task<bool> enterpriseLoaded() {
    while (!UIManager::Sl实例->已登录() || !StartUpLoad::instance->done()) {
        if (!UIManager::Sl实例->已登录() && (co_await storedPassword()).isNull())
            co_return false;
        co_await delay(1s);
    }
    co_return true;
}

std::shared_ptr<通知> findNotice(const QString& id) {
    const auto found =
        std::ranges::find(企业版信息::全部通知, id, [](const auto& notice) { return QString::number(notice->Id); });
    return found == 企业版信息::全部通知.end() ? nullptr : *found;
}

Task<> 跳转通知(QString 通知ID) {
    if (!co_await enterpriseLoaded())
        co_return;
    if (通知ID == "方案上传完成")
        co_return 通知跳转回调功能::刷新并打开公司方案();
    const auto notice = findNotice(通知ID);
    if (!notice)
        co_return;
    co_await frames();
    通知_子集_cell::点击通知任务处理(notice);
    co_await frames(3);
    UIManager::Sl实例->跳转首页软件页面("通知");
}

Task<> OnOpenNotification(QString notification) {
    if (!native::host().isAndroid())
        co_return;
    if (const QString id = noticeIdOf(notification); !id.isEmpty())
        co_await 跳转通知(id);
}

} // namespace

void listen(Lifetime& owner) {
    native::replies("OnOpenNotification").listen(owner, [&owner](const QString& notification) {
        owner.start(OnOpenNotification(notification));
    });
}

QString noticeIdOf(QString notification) {
    // The extras may come as an object within quotes, with its own quotes escaped or not.
    if (notification.contains(R"("{)") && !notification.contains(R"("{\")"))
        notification.replace(R"("{)", "{").replace(R"(}")", "}");
    json::Value extras = json::Value::parse(notification)["extras"];
    if (!extras.isObject())
        extras = json::Value::parse(extras.as<QString>());
    const json::Value id = extras["通知ID"];
    if (id.isNull())
        throw Error("推送消息中没有通知ID");
    return id.as<QString>();
}

} // namespace tavo::极光推送监听
