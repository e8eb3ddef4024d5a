#include "account/profile_page.h"

#include "data/game_manager.h"
#include "data/members.h"
#include "link/script_queue.h"
#include "platform/json/json.h"
#include "shell/text_helpers.h"

namespace tavo {
namespace {

void renameOwnRecords(const QString& phone, const QString& nickname) {
    for (const auto& schedule : saveInfo().总档期) {
        if (schedule->归属账号 == phone) {
            schedule->归属人当前昵称 = nickname;
            schedule->档期php数据同步();
        }
    }
    for (const auto& visit : saveInfo().总浏览记录) {
        if (visit->归属账号 == phone) {
            visit->归属人当前昵称 = nickname;
            visit->浏览记录php数据库同步();
        }
    }
    for (const auto& bill : saveInfo().总账单流水) {
        if (bill->账单所属账号 == phone) {
            bill->账单所属账号_昵称 = nickname;
            bill->发送新建或者修改同步到php();
        }
    }
}

void changeNickname(const QString& nickname) {
    GameManager& game = *GameManager::Sl实例;
    const QString phone = game.用户账号();
    game.企业内昵称 = nickname;
    if (const auto me = findMember(phone))
        me->企业内昵称 = nickname;

    const 刷新个人修改信息_Json change{.人员tel = phone, .新昵称 = nickname};
    Php传输任务流::添加任务并且启动(
        "更改企业昵称", "Zvtavo/QiYe/zhanghao/XiuGaiqiyenicheng.php",
        {{"qytel", game.企业版所属账号}, {"tel", phone}, {"昵称", nickname}},
        企业版Socket通讯内容Json::toAll(企业版刷新分类::刷新个人修改信息, {json::write(change)}),
        [phone, nickname](const QString&) { renameOwnRecords(phone, nickname); });
}

} // namespace

个人信息修改页面::个人信息修改页面()
    : UiBase("我的页面/信息/个人信息修改"), startingNickname_(GameManager::Sl实例->企业内昵称) {
    const GameManager& game = *GameManager::Sl实例;
    账号.setText(game.用户账号());
    企业权限.setText(roleName(game.企业内权限));
    素材管理权.setText(game.Get企业编辑素材权限() ? "素材管理员" : "无权限");
    企业内昵称.onChanged([this](const QString& nickname) {
        保存.setEnabled(!nickname.isEmpty());
        ui::Label(child("头像")).setText(lastLetter(nickname));
    });
    企业内昵称.setText(startingNickname_);
    保存.onClick([this] { 保存func(); });
}

void 个人信息修改页面::保存func() {
    if (!检查不需要保存())
        changeNickname(企业内昵称.text());
    透明关闭();
}

} // namespace tavo
