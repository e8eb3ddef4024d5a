/*
 * Asks for consent once, remembers a yes in the preferences and reports either answer to
 * GameManager. An earlier yes is reported at once, without a popup.
 */
#include "account/agreement_popup.h"

#include "account/legal_pages.h"
#include "data/game_manager.h"
#include "platform/preferences.h"

namespace tavo {
namespace {

constexpr const char* acceptedKey = "用户协议";

} // namespace

用户协议书::用户协议书() : Popup("协议/用户协议弹窗") {
    showLegalText(内容, "协议/摘要");
    内容.on("linkActivated", [this](const QVariantList& link) { follow(link.first().toString()); });
    同意.onClick([this] { 同意任务(); });
    拒绝.onClick(拒绝任务);
}

void 用户协议书::askUnlessAccepted() {
    if (preferences::get(acceptedKey) == 1)
        GameManager::Sl实例->用户协议回调(true);
    else
        ui::create<用户协议书>();
}

void 用户协议书::forgetAcceptance() {
    preferences::remove(acceptedKey);
}

void 用户协议书::同意任务() {
    preferences::set(acceptedKey, 1);
    GameManager::Sl实例->用户协议回调(true);
    close();
}

void 用户协议书::拒绝任务() {
    // A refusal is not stored, so the next askUnlessAccepted() shows the popup again.
    GameManager::Sl实例->用户协议回调(false);
}

void 用户协议书::follow(const QString& link) {
    // Pages lie under the popup layer.
    if (UiBase* page = 根据字符串执行不同的跳转(link)) {
        // Hidden only when the link led to a page, because that page's return is what shows the
        // layer again.
        UIManager::Sl实例->全屏弹窗.hide();
        page->Add添加返回回调(lifetime(), [] { UIManager::Sl实例->全屏弹窗.show(); });
    }
}

} // namespace tavo
