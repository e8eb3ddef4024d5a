/*
 * Connects the account's pages to the rest of the app. LoginPages answers the calls that come
 * through the LoginScreens interface by passing them to whichever page is open, and drops them
 * when there is none. wireAccount() registers it, wires the enterprise pages and the push
 * listener, and then makes the login page and asks for the agreement.
 */
#include "account/wiring.h"

#include "account/agreement_popup.h"
#include "account/apply_page.h"
#include "account/create_or_join_page.h"
#include "account/enterprise_wiring.h"
#include "account/login_page.h"
#include "account/push_listener.h"
#include "account/registration_page.h"

namespace tavo {
namespace {

struct LoginPages : LoginScreens {
    static void withPage(auto action) {
        if (登录与注册* page = 登录与注册::instance())
            action(*page);
    }

    bool exists() const override { return 登录与注册::instance(); }
    void show() override {
        withPage([](登录与注册& page) { page.root().show(); });
    }
    void destroy() override {
        withPage([](登录与注册& page) { page.destroy(); });
    }
    void 初始化() override {
        withPage([](登录与注册& page) { page.初始化(); });
    }
    void Set提示文字(const QString& text) override {
        withPage([&](登录与注册& page) { page.Set提示文字(text); });
    }
    void Open设备管理() override {
        withPage([](登录与注册& page) { page.Open设备管理(); });
    }

    // An open page anywhere among the pages is enough to prevent a second one.
    void openCreateOrJoin() override {
        if (!UIManager::Sl实例->find<创建或加入企业页面>())
            openPage<创建或加入企业页面>();
    }
    // The result reaches the page only while it is on top; under another page it is dropped.
    void 结果回调(bool success, const QString& text) override {
        if (auto* page = UIManager::Sl实例->top<注册与重置页面>())
            page->结果回调(success, text);
    }
    void 刷新登录信息看看是不是加入成功了() override {
        if (UIManager::Sl实例->top<申请加入企业>())
            申请加入企业::刷新登录信息看看是不是加入成功了();
    }
    void 加入企业被拒绝(const QString& 企业tel) override {
        if (auto* page = UIManager::Sl实例->top<申请加入企业>())
            page->加入企业被拒绝(企业tel);
    }
};

} // namespace

void wireAccount() {
    // Static, so that the object is still there for calls after this function has returned.
    static LoginPages loginPages;
    screens().login.wire(UIManager::Sl实例->lifetime(), loginPages);

    wireEnterprisePages();
    极光推送监听::listen(UIManager::Sl实例->lifetime());
    ui::create<登录与注册>();
    用户协议书::askUnlessAccepted();
}

} // namespace tavo
