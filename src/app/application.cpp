#include "app/application.h"

#include "account/splash.h"
#include "account/wiring.h"
#include "browse/wiring.h"
#include "data/game_manager.h"
#include "link/start_sockets.h"
#include "orders/wiring.h"
#include "platform/lunar.h"
#include "platform/pinyin.h"
#include "platform/worker.h"
#include "shell/shell.h"
#include "upload/wiring.h"

namespace tavo {

struct Application::Parts {
    GameManager game;
    Shell shell;
    StartSockets link;
};

Application::Application(QSize size, Desktop& desktop, Simulation simulation)
    : window_(size, {LogoJumpLogin::templatePath}), host_(window_, desktop, simulation) {
    GameManager::软件初始化相关();
    ui::create<LogoJumpLogin>();
    window_.show();
}

void Application::start() {
    parts_ = std::make_unique<Parts>();
    warmUpPinyin();
    warmUpLunarCalendar();
    wireBrowse();
    wireOrders();
    wireUpload();
    wireAccount();
}

Application::~Application() {
    // The pages go first, while all that their last steps use is still there, and then whatever they left running.
    window_.overlay().clear();
    window_.canvas().clear();
    appLifetime().reset();
    drainWorkers();
}

} // namespace tavo
