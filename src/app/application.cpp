#include "app/application.h"

#include "account/splash.h"
#include "account/wiring.h"
#include "browse/wiring.h"
#include "data/game_manager.h"
#include "link/scripts.h"
#include "link/start_sockets.h"
#include "orders/wiring.h"
#include "platform/lunar.h"
#include "platform/pinyin.h"
#include "platform/worker.h"
#include "share/row_item.h"
#include "shell/shell.h"
#include "toolkit/font_stock.h"
#include "upload/wiring.h"

namespace tavo {
namespace {

Task<> measureCharactersOf(QString reply) {
    const QString characters = co_await onWorker([reply] { return ui::FontStock::charactersOfJson(reply); });
    ui::Window::instance().fonts().measureAlso(characters);
}

/// The names, tags and titles of the enterprise's records come with the replies of the load that follows a login.
/// Their characters are measured while the app rests, as the templates' are, so that the first page to show one
/// does not measure it in each of its fonts. The replies are watched from the load's start to its end only: those of
/// the login page, of later requests and of the reloads after a reconnection are left alone, since measuring their
/// characters would fall in the opening of the page that asked for them.
void measureWhatTheLoadBrings() {
    StartUpLoad::instance->loadAfterLogin.listen(appLifetime(), [] {
        功能相关::watchReplies([](const QString& reply) { appLifetime().start(measureCharactersOf(reply)); });
    });
    StartUpLoad::instance->loaded.listen(appLifetime(), [] { 功能相关::watchReplies({}); });
}

} // namespace

struct Application::Parts {
    GameManager game;
    Shell shell;
    StartSockets link;
};

Application::Application(QSize size, Desktop& desktop, Simulation simulation)
    : window_(size, {LogoJumpLogin::templatePath}), host_(window_, desktop, simulation) {
    registerOrderTypes();
    registerRowItems();
    GameManager::软件初始化相关();
    ui::create<LogoJumpLogin>();
    window_.show();
}

void Application::start() {
    parts_ = std::make_unique<Parts>();
    warmUpPinyin();
    warmUpLunarCalendar();
    measureWhatTheLoadBrings();
    wireBrowse();
    wireOrders();
    wireUpload();
    wireAccount();
}

Application::~Application() {
    // The pages go first, while all that their last steps use is still there, and then whatever they left running.
    window_.overlay().clear();
    window_.canvas().clear();
    功能相关::watchReplies({});
    appLifetime().reset();
    drainWorkers();
}

} // namespace tavo
