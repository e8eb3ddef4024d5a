#include "account/splash.h"

#include "toolkit/window.h"

namespace tavo {

LogoJumpLogin::LogoJumpLogin() : Component(ui::Window::instance().canvas(), templatePath) {
    start([this]() -> Task<> {
        co_await delay(qRound(root().get("延迟时间_秒").toDouble() * 1000) * 1ms);
        root().animate("opacity", 0, 850ms, [this] { destroy(); });
    });
}

} // namespace tavo
