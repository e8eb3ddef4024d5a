#include "account/wiring.h"

#include "account/enterprise_wiring.h"
#include "account/login_page.h"
#include "data/game_manager.h"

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
};

} // namespace

void wireAccount() {
    static LoginPages loginPages;
    screens().login.wire(UIManager::Sl实例->lifetime(), loginPages);

    wireEnterprisePages();
    ui::create<登录与注册>();
    GameManager::Sl实例->用户协议回调(true);
}

} // namespace tavo
