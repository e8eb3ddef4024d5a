/*
 * Works out what a schedule's stored fields mean: its stage, its title names, its income and its
 * browsing record. The money methods fetch the bill entries from `saveInfo()` by the schedule's
 * code at each call and keep no sum, while the total comes from the quote. A new schedule draws
 * its code at once; one being read starts with the undrawn mark, which `afterReading` replaces if
 * the text brought no code.
 */
#include "data/schedule.h"

#include "data/game_manager.h"
#include "platform/json/schema.h"
#include "platform/log.h"
#include "platform/lunar.h"
#include "platform/number_format.h"

#include <QDateTime>

#include <cmath>

namespace tavo {

TAVO_JSON(档期信息, 计算该档期收款, 档期创建时间, 档期最后查看时间, 仪式时间, 档期唯一码, 归属账号, 归属人当前昵称,
          档期办事日期, 浏览记录码, 档期的类型, 信息表, 设计图, 报价表, 仪式流程的表, 仪式流程的表_模板编号,
          仪式流程的表_子模板号, 接亲流程的表, 表头色)

档期信息::档期信息() : 档期信息(RecordCode(saveInfo().总档期.freshCode())) {}

档期信息::档期信息(json::Reading) : 档期信息(RecordCode::undrawn()) {}

档期信息::档期信息(RecordCode code) : 档期唯一码(std::move(code)), 归属账号(GameManager::Sl实例->用户账号()) {}

void 档期信息::afterReading() {
    saveInfo().总档期.drawIfUndrawn(档期唯一码);
}

void 档期信息::生成档期唯一码() {
    档期唯一码 = saveInfo().总档期.freshCode();
}

bool 档期信息::档期时间未定() const {
    // Compares the day alone, so a time of day stored with 9999-12-31 does not matter.
    return 档期办事日期.date() == DateTime::max().date();
}

QString 档期信息::档期办事日期_农历() const {
    return 档期时间未定() ? "" : CalendarData::get农历月日(档期办事日期.toQDateTime().date());
}

std::pair<QString, QString> 档期信息::根据表单类型获取2个主要人名() const {
    switch (档期的类型) {
    case 档期类型::婚宴: return {信息表.新郎, 信息表.新娘};
    case 档期类型::宝宝宴: return {信息表.宝宝名, 信息表.负责人1};
    case 档期类型::寿宴: return {信息表.寿星名, 信息表.负责人1};
    default: return {信息表.负责人1, 信息表.负责人2};
    }
}

bool 档期信息::搜索(const QString& s) const {
    if (s.trimmed().isEmpty())
        return false;
    const QString wanted = s.toLower();
    if (档期的类型 == 档期类型::婚宴 &&
        (信息表.新郎.toLower().contains(wanted) || 信息表.新娘.toLower().contains(wanted)))
        return true;
    return 信息表.联系人1电话.contains(wanted) || 信息表.联系人2电话.contains(wanted);
}

QString 档期信息::检查小标签() const {
    // Every schedule is labelled, so the labels share their text instead of each making its own.
    using namespace Qt::StringLiterals;
    const double paid = 计算该档期收款();
    const DateTime today = DateTime::today();
    const bool ahead = 档期办事日期 > today;
    if (paid <= 0)
        return ahead ? u"意向"_s : u"流失"_s;
    // Without a date the event lies far ahead, so a paid schedule stays 报价确认. With today at 10
    // June 00:00, an event on 17 June 00:00 gives 待执行 and one on 18 June 报价确认.
    if (ahead)
        return 档期办事日期.addDays(-7) <= today ? u"待执行"_s : u"报价确认"_s;
    // In cents, because instalments that add up exactly in decimals may fall short in binary.
    return std::round(paid * 100) >= 报价表.get报价总价() * 100.0 ? u"完成"_s : u"未结清"_s;
}

double 档期信息::计算该档期收款() const {
    double sum = 0;
    for (const 账单流水& bill : saveInfo().eachBillOf(*this))
        sum += bill.isIncome() ? bill.金额 : 0;
    return sum;
}

QString 档期信息::计算收款比例() const {
    const int total = 报价表.get报价总价();
    // A total of 0 gives "0%" instead of dividing by zero; 350 received of 1000 gives "35%".
    return formatFixed(total == 0 ? 0 : 计算该档期收款() * 100 / total, 0) + "%";
}

bool 档期信息::是否收款() const {
    return std::ranges::any_of(saveInfo().eachBillOf(*this), &账单流水::isIncome);
}

DateTime 档期信息::获取第一次收款时间() const {
    const auto bills = saveInfo().eachBillOf(*this);
    if (!std::ranges::empty(bills))
        return std::ranges::min(bills | std::views::transform(&账单流水::操作时间));
    logError("没有第一次收款");
    return DateTime::min();
}

std::shared_ptr<浏览记录> 档期信息::Get浏览记录() const {
    return saveInfo().总浏览记录.find(浏览记录码);
}

std::shared_ptr<浏览记录> 档期信息::合批我喜欢(const std::shared_ptr<浏览记录>& LLjl) {
    // Must come before the link changes, since the lookup goes through `浏览记录码`.
    const auto previous = Get浏览记录();
    浏览记录码 = LLjl->code();
    if (!previous || previous->code() == LLjl->code())
        return nullptr;
    for (const auto& liked : previous->喜欢) {
        // Likes just added are compared too, so a duplicate within the old record is taken once.
        // Each is copied, so the two records share no object.
        if (std::ranges::none_of(LLjl->喜欢, [&](const auto& held) { return held->判断2Like相等(*liked); }))
            LLjl->喜欢.push_back(std::make_shared<like>(*liked));
    }
    return previous;
}

} // namespace tavo
