#include "data/save_info.h"

#include "data/game_manager.h"
#include "data/storefront.h"
#include "platform/log.h"

#include <numeric>

namespace tavo {

SaveInfo::SaveInfo() : 小程序数据(std::make_shared<tavo::小程序数据>()) {}

std::shared_ptr<档期信息> SaveInfo::scheduleOf(const 浏览记录& visit) const {
    indexVisits();
    const auto found =
        schedulesByVisit_.find(visit.code(), [this](std::uint32_t at) -> const QString& { return visitAt(at); });
    return found ? 总档期[*found] : nullptr;
}

// Positions hold while the list holds the same records in the same order, whatever their own codes become; so the
// indexes below follow the list's changes and the links, and not every code that is drawn or read anywhere.
void SaveInfo::indexVisits() const {
    const quint64 revision = 总档期.changes() + VisitLink::edits();
    if (visitsIndexedAt_ == revision)
        return;
    const auto visitOf = [this](std::uint32_t at) -> const QString& { return visitAt(at); };
    schedulesByVisit_.reset(总档期.size());
    for (std::uint32_t position = 0; position < 总档期.size(); ++position) {
        if (!visitAt(position).isEmpty())
            schedulesByVisit_.insert(visitAt(position), position, visitOf); // The first one keeps it.
    }
    visitsIndexedAt_ = revision;
}

void SaveInfo::prepareLookups() const {
    indexVisits();
    groupBills();
    byLastSaved();
    visitsByTime();
}

List<账单流水> SaveInfo::billsOf(const 档期信息& schedule) const {
    const std::span<const std::uint32_t> positions = billPositionsOf(schedule);
    List<账单流水> bills;
    bills.reserve(positions.size());
    for (const std::uint32_t position : positions)
        bills.push_back(总账单流水[position]);
    return bills;
}

std::optional<std::uint32_t> SaveInfo::billGroupOf(const 档期信息& schedule) const {
    if (schedule.code().isEmpty()) {
        logError("找不到档期");
        return std::nullopt;
    }
    groupBills();
    档期信息::BillsFound& found = schedule.billsFound_;
    if (found.grouping != grouping_ || found.codes != RecordCode::edits()) {
        found = {.grouping = grouping_,
                 .codes = RecordCode::edits(),
                 .group = billGroups_.find(schedule.code(),
                                           [this](std::uint32_t group) -> const QString& { return linkOf(group); })};
    }
    return found.group;
}

std::span<const std::uint32_t> SaveInfo::billPositionsOf(const 档期信息& schedule) const {
    const auto group = billGroupOf(schedule);
    if (!group)
        return {};
    return std::span(groupedBills_).subspan(groupStarts_[*group], groupStarts_[*group + 1] - groupStarts_[*group]);
}

const SaveInfo::BillsSummary& SaveInfo::billsSummaryOf(const 档期信息& schedule) const {
    static const BillsSummary none;
    const auto group = billGroupOf(schedule);
    return group ? groupSummaries_[*group] : none;
}

namespace {

/// Puts the entries of `kept`, each a position in a list of `count`, latest first by `timeAt` and those of the same
/// time by position, unless they are in that order already. Gives whether it sorted them anew.
template <typename Entry>
bool keepLatestFirst(std::vector<Entry>& kept, std::size_t count, auto timeAt, auto positionOf) {
    const auto before = [&](const Entry& a, const Entry& b) {
        const std::uint32_t first = std::invoke(positionOf, a), second = std::invoke(positionOf, b);
        return timeAt(first) > timeAt(second) || (timeAt(first) == timeAt(second) && first < second);
    };
    // Any permutation of the positions that passes is the one that a stable sort would give.
    if (kept.size() == count &&
        std::ranges::adjacent_find(kept, [&](const Entry& a, const Entry& b) { return !before(a, b); }) == kept.end())
        return false;
    // Sorted by a copy of each time, so that the sort does not reach into the records at every comparison.
    std::vector<std::pair<DateTime, std::uint32_t>> times;
    times.reserve(count);
    for (std::uint32_t position = 0; position < count; ++position)
        times.emplace_back(timeAt(position), position);
    std::ranges::stable_sort(times, std::greater(), &std::pair<DateTime, std::uint32_t>::first);
    kept.resize(count);
    std::ranges::transform(times, kept.begin(), [](const auto& entry) { return Entry{entry.second}; });
    return true;
}

} // namespace

std::span<const std::uint32_t> SaveInfo::byLastSaved() const {
    keepLatestFirst(
        byLastSaved_, 总档期.size(),
        [this](std::uint32_t position) -> const DateTime& { return 总档期[position]->档期最后查看时间; },
        std::identity());
    return byLastSaved_;
}

std::span<const SaveInfo::VisitInOrder> SaveInfo::visitsByTime() const {
    const bool sorted = keepLatestFirst(
        visitsByTime_, 总浏览记录.size(),
        [this](std::uint32_t position) -> const DateTime& { return 总浏览记录[position]->浏览时间; },
        &VisitInOrder::position);
    const quint64 revision = 总浏览记录.revision() + 总档期.changes() + VisitLink::edits();
    if (sorted || visitsLinkedAt_ != revision) {
        for (VisitInOrder& visit : visitsByTime_)
            visit.linked = scheduleOf(*总浏览记录[visit.position]) != nullptr;
        visitsLinkedAt_ = revision;
    }
    return visitsByTime_;
}

void SaveInfo::groupBills() const {
    const quint64 revision = 总账单流水.changes() + ScheduleLink::edits();
    if (billsGroupedAt_ == revision)
        return;
    billsGroupedAt_ = revision;
    grouping_ = ++groupings_;
    // Counts the entries of each group first, then lays the groups out one after another.
    constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
    const auto count = static_cast<std::uint32_t>(总账单流水.size());
    std::vector<std::uint32_t> groupOf(count, none);
    groupLinks_.clear();
    groupSummaries_.clear();
    billGroups_.reset(总档期.size()); // Most entries name a schedule that is listed.
    // The entries and their links lie scattered over memory: those a little ahead are fetched meanwhile.
    constexpr std::uint32_t ahead = 16;
    for (std::uint32_t position = 0; position < count; ++position) {
        if (position + ahead < count)
            __builtin_prefetch(总账单流水[position + ahead].get());
        if (position + ahead / 2 < count)
            __builtin_prefetch(总账单流水[position + ahead / 2]->所属档期码.constData());
        const 账单流水& bill = *总账单流水[position];
        const QString& link = bill.所属档期码;
        if (link.isEmpty())
            continue;
        const auto fresh = static_cast<std::uint32_t>(groupLinks_.size());
        groupOf[position] =
            billGroups_.insert(link, fresh, [this](std::uint32_t group) -> const QString& { return linkOf(group); });
        if (groupOf[position] == fresh) {
            groupLinks_.push_back(&link);
            groupSummaries_.push_back({.earliest = bill.操作时间});
        }
        BillsSummary& summary = groupSummaries_[groupOf[position]];
        summary.income = summary.income || bill.isIncome();
        summary.earliest = std::min(summary.earliest, bill.操作时间);
    }
    groupStarts_.assign(groupLinks_.size() + 1, 0);
    for (const std::uint32_t group : groupOf) {
        if (group != none)
            ++groupStarts_[group + 1];
    }
    std::partial_sum(groupStarts_.begin(), groupStarts_.end(), groupStarts_.begin());
    std::vector<std::uint32_t> next(groupStarts_.begin(), groupStarts_.end() - 1);
    groupedBills_.resize(groupStarts_.back());
    for (std::uint32_t position = 0; position < count; ++position) {
        if (groupOf[position] != none)
            groupedBills_[next[groupOf[position]]++] = position;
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
