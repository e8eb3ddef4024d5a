// Copies a plan into the storefront, which keeps its own record and media so that the original may change or go.

#include "data/game_manager.h"
#include "data/screens.h"
#include "data/storage_keys.h"
#include "data/storefront.h"
#include "link/media_transfer.h"
#include "link/scripts.h"
#include "platform/files.h"
#include "platform/frame_clock.h"
#include "platform/safe_path.h"
#include "platform/worker.h"

namespace tavo {

namespace {

using Place = 方案信息类::地址位置;

小程序数据& storefront() {
    auto& record = saveInfo().小程序数据;
    if (!record)
        record = std::make_shared<小程序数据>();
    return *record;
}

std::shared_ptr<小程序方案data> newEntry(const 方案信息类& plan) {
    auto entry = std::make_shared<小程序方案data>();
    entry->方案数据 = plan.克隆();
    方案信息类& copy = *entry->方案数据;
    copy.小程序方案id = 小程序数据::生成唯一小程序方案随机码();
    copy.外链 = copy.色系 = copy.风格 = copy.迎宾区 = copy.环境 = QString();
    copy.自定义标签 = nullptr;
    return entry;
}

/// Only an enterprise's plans are copied. What is not there later is downloaded when it is first shown.
Task<> copyLocalMedia(const 方案信息类& plan, QString code) {
    const Config& config = GameManager::Sl实例->Cfg;
    const QString root = safeChild(config.小程序目录, code);
    const QString namedFolder = safeChild(root, plan.名称);
    const QString target = safeJoin(root, plan.mediaFolder());
    const bool localOnly = plan.地址位置_ == Place::本地;
    const bool own = localOnly || plan.地址位置_ == Place::本地上传Oss;
    const QString source = own ? safeJoin(config._DiyFAPath, plan.mediaFolder()) : QString();
    co_await onWorker([=] {
        removeFolder(namedFolder);
        if (!localOnly)
            makeFolder(namedFolder);
        if (own)
            copyFolder(source, target);
    });
}

Task<> requestStorageCopies(const 方案信息类& plan, QString code) {
    const QString from = storageKeys::ownPlans();
    const QString to = storageKeys::storefront() + code + '/';
    for (const QString& key : co_await storageKeys::inFolder(from + plan.mediaFolder()))
        appLifetime().start(文件网络传输::复制oss文件到oss另一个目录(key, to + key.sliced(from.size())));
}

void insertAndSave(const std::shared_ptr<小程序方案data>& entry) {
    小程序数据& shop = storefront();
    shop.小程序方案s.insert(shop.小程序方案s.begin(), entry);
    shop.全部同步完成 = false;
    entry->保存方案到企业版数据库([] { storefront().saveOrder(); });
}

} // namespace

Task<std::shared_ptr<小程序方案data>>
小程序数据::把普通方案添加到小程序(std::shared_ptr<方案信息类> 普通方案,
                                   std::function<void(std::shared_ptr<小程序方案data>)> 完成) {
    auto overlay = screens().dialogs->showWaiting("检查方案完整性...");
    if (storefront().小程序方案s.empty()) // Or the order saved below would be that of this one plan.
        co_await 功能相关::Get获取小程序方案();
    co_await 普通方案->检查云素材是否都下载完成_缺少将自动下载({},
                                                               [&](const QString& text) { overlay->setText(text); });

    overlay->setText("正在添加到小程序...");
    co_await frames();
    const auto entry = newEntry(*普通方案);
    const QString code = entry->方案数据->小程序方案id;
    co_await copyLocalMedia(*普通方案, code);
    if (普通方案->地址位置_ == Place::本地上传Oss)
        co_await requestStorageCopies(*普通方案, code);
    insertAndSave(entry);

    overlay.reset();
    if (完成)
        完成(entry);
    co_return entry;
}

} // namespace tavo
