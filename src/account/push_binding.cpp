#include "account/push_binding.h"

#include "data/game_manager.h"
#include "link/scripts.h"
#include "link/start_sockets.h"
#include "platform/native.h"
#include "platform/preferences.h"

namespace tavo {
namespace {

constexpr const char* choiceKey = "开关企业消息";

} // namespace

bool enterpriseMessagesOn() {
    return preferences::get(choiceKey, 1) == 1;
}

Task<> switchEnterpriseMessages(bool on) {
    if (co_await 关闭极光ID与我的设备关联(on ? native::host().push().registrationId() : ""))
        preferences::set(choiceKey, on ? 1 : 0);
}

Task<bool> 关闭极光ID与我的设备关联(QString jgid) {
    const GameManager& game = *GameManager::Sl实例;
    const Form form{{"tel", game.用户账号()},
                    {"qytel", game.企业版所属账号},
                    {"wym", StartSockets::Instance->本机数据.设备唯一码},
                    {"JPushID", jgid}};
    const QString reply = co_await 功能相关::访问Php("zvtavo/qiye/zhanghao/XiuGaiJPushID.php", form);
    co_return reply.contains("成功");
}

} // namespace tavo
