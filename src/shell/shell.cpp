/*
 * Hands each request on: dialogs, toasts and updates to the device calls, page work to the
 * manager, and waiting and retrying to their own panels. The constructor makes the manager and
 * sets the safe area before it wires the two interfaces, so a request finds the layers in place.
 * The wirings are bound to the manager's lifetime.
 */
#include "shell/shell.h"

#include "shell/company_logo.h"
#include "shell/page.h"
#include "shell/retry_panel.h"
#include "shell/safe_area.h"

namespace tavo {

Shell::Shell() : manager_(ui::create<UIManager>()) {
    安全边距适配::刷新安全边距();
    screens().dialogs.wire(manager_.lifetime(), *this);
    screens().shell.wire(manager_.lifetime(), *this);
}

Shell::~Shell() {
    // The member is only a reference, so nothing else here would remove the manager.
    manager_.destroy();
}

void Shell::确认弹窗_单(const QString& title, const QString& text, Action confirmed, const QString& button,
                        Action dismissed) {
    设备硬件调用::确认弹窗_单(title, text, std::move(confirmed), button, std::move(dismissed));
}

void Shell::确认弹窗_双(const QString& title, const QString& text, const QString& confirmButton,
                        const QString& cancelButton, Action confirmed, Action cancelled) {
    设备硬件调用::确认弹窗_双(title, text, confirmButton, cancelButton, std::move(confirmed), std::move(cancelled));
}

void Shell::发送吐司(const QString& text) {
    设备硬件调用::发送吐司(text);
}

std::unique_ptr<WaitingOverlay> Shell::showWaiting(const QString& text, const QString& name) {
    return 等待(text, name);
}

std::shared_ptr<RetryPanel> Shell::showRetryPanel(Action retry) {
    return PHP通讯失败::open(std::move(retry));
}

void Shell::加载logo() {
    // `tavo::` is needed: the method's own name hides the free function, and without it the call
    // would not reach that one.
    manager_.start(tavo::加载logo(true));
}

void Shell::刷新未读消息数() {
    manager_.刷新未读消息数();
}

void Shell::清空所有次页() {
    manager_.清空所有次页();
}

void Shell::refreshTopPage(企业版刷新分类 category) {
    if (UiBase* page = manager_.top())
        page->socket同步信息刷新页面(category);
}

void Shell::refreshAllPages(企业版刷新分类 category) {
    const std::vector<UiBase*> pages = manager_.UI菜单(); // A page may close others as it refreshes.
    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        // Asked just before each call, as an earlier refresh may have closed this page: with A, B
        // and C, if C closes B, only A follows.
        if ((*page)->alive())
            (*page)->socket同步信息刷新页面(category);
    }
}

void Shell::执行软件更新(const 更新信息& update) {
    设备硬件调用::执行软件更新(update);
}

void Shell::设置原生OSSclient(const QString& id, const QString& secret, const QString& endpoint,
                              const QString& bucketname) {
    设备硬件调用::设置原生OSSclient(id, secret, endpoint, bucketname);
}

void Shell::quit() {
    native::host().quit();
}

} // namespace tavo
