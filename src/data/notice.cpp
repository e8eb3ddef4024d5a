/*
 * Builds notices and converts their type between enum and stored text. An order notice passes
 * through three steps: `aboutOrder` composes the text, `orderJump` the target, and `fromMe` fills
 * in the sender and account from the running app. Nothing is sent here except the announcement of
 * a new order.
 */
#include "data/notice.h"

#include "data/game_manager.h"
#include "link/notices.h"
#include "platform/format.h"
#include "platform/frame.h"
#include "platform/json/schema.h"
#include "platform/number_format.h"

namespace tavo {
namespace {

/// In the order of their values.
const QStringList typeNames{"订单类", "账单收支类", "人员类", "公司信息", "小程序"};

} // namespace

TAVO_JSON(通知, Id, 企业账号, 发送人, 类型, 标题, 内容, 跳转信息, 已读人员, 发出时间, 权限)

通知 通知::fromMe(通知类型枚举 type, const QString& 标题, const QString& 内容, const QString& 跳转信息, int 权限) {
    const GameManager& game = *GameManager::Sl实例;
    通知 notice(type);
    notice.企业账号 = game.企业版所属账号;
    notice.发送人 = game.用户账号();
    notice.标题 = 标题;
    notice.内容 = 内容;
    notice.跳转信息 = 跳转信息;
    // The ";" ends the phone, so `unreadBy` can split the text and compare whole numbers.
    notice.已读人员 = game.用户账号() + ";";
    notice.权限 = 权限;
    return notice;
}

通知 通知::aboutOrder(const 档期信息& schedule, const QString& 标题, const QString& deed, 订单类跳转细分 target,
                      const QString& betweenNames) {
    const auto [first, second] = schedule.根据表单类型获取2个主要人名();
    const QString date = schedule.档期时间未定() ? "档期未定" : schedule.档期办事日期.toString("yyyy.MM.dd");
    const QString text = GameManager::Sl实例->企业内昵称 + deed + "—" + date + " " + first + betweenNames + second;
    return fromMe(通知类型枚举::订单类, 标题, text, orderJump(target, schedule.档期唯一码));
}

QString 通知::orderJump(订单类跳转细分 target, const QString& 档期唯一码) {
    return joinFields({target == 订单类跳转细分::订单详情 ? "订单详情" : "订单设计图", 档期唯一码});
}

void 通知::根据档期判断是否第一次收款发送新建订单通知(const 档期信息& Dqxx) {
    const auto bills = 账单流水::查看该档期下的所有账(Dqxx);
    // The bills are counted as they stand, so the new income must already be listed: the first
    // gives 1 and is announced, a second gives 2 and is not.
    if (std::ranges::count_if(bills, &账单流水::isIncome) != 1)
        return;
    企业版Socket通知内容::toAdmins(aboutOrder(Dqxx, "新增一个订单", "新增了一个订单", 订单类跳转细分::订单详情, "&&"))
        .send();
}

void 通知::设置类型(通知类型枚举 type) {
    const int value = static_cast<int>(type);
    // A value without a name is stored as its number: 2 becomes "人员类", but 7 becomes "7", which
    // `type` can still read back.
    类型 = typeNames.value(value, QString::number(value));
}

std::optional<通知::通知类型枚举> 通知::type() const {
    const auto index = static_cast<int>(typeNames.indexOf(类型));
    // Names are tried first: "人员类" is found at index 2. The text "2" is not a name, gives -1 and
    // is then parsed as a number, with the same result.
    const std::optional<int> value = index >= 0 ? index : parseInt(类型);
    return value ? std::optional(通知类型枚举(*value)) : std::nullopt;
}

} // namespace tavo
