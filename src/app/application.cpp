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
#include "shell/shell.h"
#include "toolkit/font_stock.h"
#include "upload/wiring.h"

namespace tavo {
namespace {

/// The characters of a reply, with those that its JSON writes as `\uXXXX`.
QString charactersOf(const QString& reply) {
    std::vector<bool> escaped(0x10000);
    const QStringView text(reply);
    for (qsizetype at = text.indexOf(u"\\u"); at >= 0 && at + 6 <= text.size(); at = text.indexOf(u"\\u", at + 2)) {
        bool hex = false;
        const ushort code = text.mid(at + 2, 4).toUShort(&hex, 16);
        escaped[code] = escaped[code] || hex;
    }
    QString characters = ui::FontStock::distinctCharacters(reply);
    for (char16_t code = 0; code != 0xffff; ++code) {
        if (escaped[code])
            characters += QChar(code);
    }
    return characters;
}

Task<> measureCharactersOf(QString reply) {
    const QString characters = co_await onWorker([reply] { return charactersOf(reply); });
    ui::Window::instance().fonts().measureAlso(characters);
}

/// The names, tags and titles of the enterprise's records come with the replies of the load that follows a login.
/// Their characters are measured while the app rests, as the templates' are, so that the first page to show one
/// does not measure it in each of its fonts; the replies of later requests are left alone, since measuring their
/// characters would fall in the opening of the page that asked for them.
void measureWhatTheLoadBrings() {
    功能相关::watchReplies([](const QString& reply) {
        if (StartUpLoad::instance && !StartUpLoad::instance->done())
            appLifetime().start(measureCharactersOf(reply));
    });
}

} // namespace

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
