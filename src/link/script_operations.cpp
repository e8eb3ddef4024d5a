/*
 * Carries out shared operations that pair a write to the server with news for other devices. A
 * notice is relayed once the script has given its id, and the saved businesses go through the
 * write queue, which announces them after the reply. Marking a notice as read and closing a
 * handover are single requests under the app's lifetime, with no retry.
 */
#include "data/game_manager.h"
#include "data/screens.h"
#include "link/notices.h"
#include "link/script_queue.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/number_format.h"

namespace tavo::功能相关 {

namespace {

// A record keeps the owner's nickname beside the account, so both have to change together.
void handOver(auto& record, const tavoname& successor) {
    record.归属账号 = successor.tel;
    record.归属人当前昵称 = successor.企业内昵称;
}

} // namespace

Task<> 同步发送通知(企业版Socket通知内容 Tz) {
    const QString reply = co_await 访问Php("Zvtavo/QiYe/Notice/AddNotice.php", {{"通知json", json::write(Tz.通知)}});
    // The script answers with the new id as a number; any other text counts as a failure, and
    // nothing is relayed.
    const std::optional<int> id = parseInt(reply);
    if (!id)
        throw Error(format("通知未能保存: {0}", reply));
    Tz.通知.Id = *id;
    Tz.relay();
}

void 把通知设置为已读发送php(const QString& id, ReplyHandler 完成任务) {
    const Form form{{"id", id}, {"已读tel", GameManager::Sl实例->用户账号()}};
    appLifetime().start([form, 完成任务]() -> Task<> {
        const QString address = scriptAddress("zvtavo/QiYe/Notice/SetYiDuNotice.php");
        // Posts directly instead of through `访问Php`, so no reply watcher sees this answer, and the
        // limit is 50 seconds instead of the default 8.
        const QByteArray body = co_await http::postForm(address, form, std::chrono::seconds(50));
        if (完成任务)
            完成任务(http::textOf(body)); // As it came, byte-order marks and all.
    });
}

void 离职交接(const 已离职未转移& lz, const tavoname& 接手人) {
    // Copied because `lz` may refer to an entry of the very list that is pruned below.
    const QString departed = lz.离职账号;
    for (const auto& schedule : List<档期信息>(saveInfo().总档期.all())) {
        // Today counts as still to come; a schedule dated yesterday stays with the departed
        // member.
        const bool toCome = schedule->档期时间未定() || schedule->档期办事日期 >= DateTime::today();
        if (schedule->归属账号 == departed && toCome) {
            handOver(*schedule, 接手人);
            schedule->档期php数据同步();
            schedule->档期Socket同步到其他成员及设备();
        }
    }
    for (const auto& visit : List<浏览记录>(saveInfo().总浏览记录.all())) {
        if (visit->归属账号 == departed) {
            handOver(*visit, 接手人);
            visit->浏览记录php数据库同步();
            visit->浏览记录socket同步();
        }
    }
    std::erase_if(企业版信息::已离职未交接, [&](const auto& entry) { return entry->离职账号 == departed; });

    const Form form{{"企业tel", GameManager::Sl实例->企业版所属账号}, {"离职账号", departed}};
    appLifetime().start(访问Php("Zvtavo/QiYe/ManagePeople/yiLizhiisOK.php", form, [departed](const QString&) {
        企业版Socket通讯内容Json::toAdmins(企业版刷新分类::刷新人员信息, {"移除已离职未交接", departed}).send();
    }));
}

void 修改业务与标签保存() {
    const GameManager& game = *GameManager::Sl实例;
    if (!game.Get企业编辑素材权限()) {
        const QString refusal = "你不是素材管理员,不允许发送保存企业标签";
        logError(refusal);
        screens().dialogs->确认弹窗_单("错误!", refusal, {}, "确认");
        return;
    }
    // Serialized once, so the server and the other devices get the same text.
    const QString businesses = json::write(game.SaveInfo.自定义业务);
    Php传输任务流::添加任务并且启动(
        "业务与标签保存", "Zvtavo/QiYe/Save/Up_DiyYeWu.php",
        {{"tel", game.企业版所属账号}, {"Json", businesses}, {"time", DateTime::now().toString()}},
        企业版Socket通讯内容Json::toAll(企业版刷新分类::刷新自定义义业务_标签, {businesses}));
}

} // namespace tavo::功能相关
