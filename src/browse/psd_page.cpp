/*
 * Loads a PSD preview and, separately, the link under which the file can be downloaded. The link
 * is requested on opening if the plan has none, and once more on a tap if that first request
 * brought nothing. A link that arrives is written to the plan and to the saved configuration, so
 * later visits need no request.
 */
#include "browse/psd_page.h"

#include "data/game_manager.h"
#include "link/media_transfer.h"
#include "link/messages.h"
#include "platform/native.h"
#include "platform/safe_path.h"

#include <QScopeGuard>

namespace tavo {
namespace {

/// Some stored links repeat their access code.
QString withOneAccessCode(const QString& link) {
    // Keeps the first two parts around the separator: "L?pwd=ab?pwd=ab" becomes "L?pwd=ab". A link
    // without a code comes back whole.
    return link.section("?pwd=", 0, 1);
}

/// The official plans may have been fetched anew since the page got its own.
void keepLink(int planId, const QString& link) {
    for (const auto& plan : GameManager::Sl实例->Cfg.Server方案信息类) {
        if (plan->id == planId)
            plan->外链 = link;
    }
    Config::Save保存cfg();
}

} // namespace

psd图查看::psd图查看(std::shared_ptr<方案信息类> plan) : UiBase("方案预览/PSD查看"), F(std::move(plan)) {
    fzname.setText(format("《{0}》PSD源文件", F->名称));
    查看按钮.onClick([this] { start(查看()); });
    if (F->外链.isEmpty())
        start(fetchLink());
    start(loadPreview());
}

Task<> psd图查看::loadPreview() {
    // The guard clears the loading state on every way out, a failed download included.
    const auto done = qScopeGuard([page = root()] { page.set("loading", false); });
    const QString url = F->返回psd预览图();
    // Cutting the directory prefix off the address leaves a relative path, which is then placed
    // under the cache folder.
    const QString local =
        safeJoin(GameManager::Sl实例->Cfg._cachepath, url.mid(GameManager::阿里云官方方案目录头().size()));
    预览图.setPicture(co_await 文件网络传输::下载图片并保存(url, local, {.强制检测本地和云的crc64 = true}));
}

Task<> psd图查看::fetchLink() {
    root().set("fetching", 获取外联中 = true);
    const QString link = co_await requestPsdLink(F->id);
    root().set("fetching", 获取外联中 = false);
    if (link.isEmpty())
        co_return;
    F->外链 = link;
    keepLink(F->id, link);
}

Task<> psd图查看::查看() {
    // A tap during a running request is dropped, so two requests never overlap.
    if (获取外联中)
        co_return;
    if (F->外链.isEmpty())
        co_await fetchLink();
    if (F->外链.isEmpty())
        设备硬件调用::发送吐司("没有获取到下载链接，请稍后再试");
    else
        native::host().openLink(withOneAccessCode(F->外链));
}

} // namespace tavo
