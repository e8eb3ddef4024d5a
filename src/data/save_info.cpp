#include "data/save_info.h"

#include "data/game_manager.h"
#include "data/storefront.h"
#include "platform/log.h"

namespace tavo {

SaveInfo::SaveInfo() : 小程序数据(std::make_shared<tavo::小程序数据>()) {}

std::shared_ptr<档期信息> SaveInfo::scheduleOf(const 浏览记录& visit) const {
    const quint64 revision = 总档期.revision() + VisitLink::edits();
    if (visitsIndexedAt_ != revision) {
        scheduleByVisit_.clear();
        for (std::size_t position = 总档期.size(); position-- > 0;) {
            if (const QString& code = 总档期[position]->浏览记录码; !code.isEmpty())
                scheduleByVisit_.insert(code, position);
        }
        visitsIndexedAt_ = revision;
    }
    const auto found = scheduleByVisit_.constFind(visit.code());
    return found == scheduleByVisit_.cend() ? nullptr : 总档期[*found];
}

const QList<std::size_t>* SaveInfo::billPositionsOf(const 档期信息& schedule) const {
    if (schedule.code().isEmpty()) {
        logError("找不到档期");
        return nullptr;
    }
    const quint64 revision = 总账单流水.revision() + ScheduleLink::edits();
    if (billsGroupedAt_ != revision) {
        billsBySchedule_.clear();
        for (std::size_t position = 0; position < 总账单流水.size(); ++position)
            billsBySchedule_[总账单流水[position]->所属档期码].append(position);
        billsGroupedAt_ = revision;
    }
    const auto found = billsBySchedule_.constFind(schedule.code());
    return found == billsBySchedule_.cend() ? nullptr : &*found;
}

List<账单流水> SaveInfo::billsOf(const 档期信息& schedule) const {
    const QList<std::size_t>* positions = billPositionsOf(schedule);
    List<账单流水> bills;
    if (!positions)
        return bills;
    bills.reserve(positions->size());
    for (const std::size_t position : *positions)
        bills.push_back(总账单流水[position]);
    return bills;
}

void SaveInfo::forEachBillOf(const 档期信息& schedule, const std::function<void(const 账单流水&)>& visit) const {
    if (const QList<std::size_t>* positions = billPositionsOf(schedule)) {
        for (const std::size_t position : *positions)
            visit(*总账单流水[position]);
    }
}

List<档期信息> SaveInfo::自己All的签单档期() const {
    List<档期信息> own = 总档期.all();
    std::erase_if(own, [](const auto& schedule) { return schedule->归属账号 != GameManager::Sl实例->用户账号(); });
    return own;
}

List<档期信息> SaveInfo::自己某月的签单档期(DateTime 年月) const {
    List<档期信息> own = 自己All的签单档期();
    std::erase_if(own,
                  [&](const auto& schedule) { return !GameManager::比较_年月_是否相等(schedule->档期创建时间, 年月); });
    return own;
}

std::shared_ptr<业务信息> SaveInfo::尝试获取自定义业务(int 当前业务) {
    if (当前业务 == weddingBusiness && !自定义业务.contains(weddingBusiness))
        自定义业务.add(weddingBusiness, std::make_shared<业务信息>("婚礼的默认业务处理"));
    return 自定义业务.value(当前业务);
}

} // namespace tavo
