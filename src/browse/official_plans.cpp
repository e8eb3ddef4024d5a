/*
 * Replaces the configuration's plan list with a fresh download when the stored copy no longer
 * counts as fresh, leaving out plans whose `官隐` is not 0, and saves the configuration.
 */
#include "browse/official_plans.h"

#include "data/game_manager.h"
#include "link/scripts.h"
#include "platform/frame_clock.h"
#include "platform/json/json.h"

namespace tavo {
namespace {

bool isFresh(const Config& config) {
    return !config.Server方案信息类.empty() && std::ssize(config.Server方案信息类) == config.获取到的官方婚礼方案数量 &&
           DateTime::now() - config.Get方案信息类Time < 48h;
}

} // namespace

Task<> Get官方婚礼方案() {
    Config& config = GameManager::Sl实例->Cfg;
    if (isFresh(config))
        co_return;
    auto plans = json::read<List<方案信息类>>(co_await 功能相关::访问Php("zvtavo/GetHLFA.php"));
    std::erase_if(plans, [](const auto& plan) { return plan->官隐 != 0; });
    // Reached only once request and parsing have succeeded, so a failure keeps the old list and
    // its time.
    config.Server方案信息类 = std::move(plans);
    config.Get方案信息类Time = DateTime::now();
    Config::Save保存cfg();
}

} // namespace tavo
