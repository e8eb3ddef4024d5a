// The enterprise's data in memory: loaded after each login, edited in place and patched by live sync.
#pragma once

#include "data/bill.h"
#include "data/business.h"
#include "data/record_list.h"
#include "data/schedule.h"
#include "data/text_index.h"
#include "data/visit.h"
#include "platform/ordered_map.h"

#include <ranges>
#include <span>

namespace tavo {

struct Tavo分享;
struct 小程序数据;
struct 自定义官方方案标签;
struct 隐藏方案记录;

struct SaveInfo {
    SaveInfo();

    RecordList<档期信息> 总档期;
    RecordList<浏览记录> 总浏览记录;
    RecordList<账单流水> 总账单流水;
    OrderedMap<int, List<方案信息类>> Local方案信息类;     ///< The enterprise's own plans, by business key.
    OrderedMap<int, std::shared_ptr<业务信息>> 自定义业务; ///< By business key.
    OrderedMap<int, std::shared_ptr<自定义官方方案标签>> 修改的官方标签; ///< By the id of the official plan.
    List<隐藏方案记录> 隐藏的方案记录;
    std::shared_ptr<tavo::小程序数据> 小程序数据;
    List<Tavo分享> 分享记录;

    /// Null when there is none.
    std::shared_ptr<档期信息> 根据唯一码_总档期查找一个档期(const QString& 唯一码) const { return 总档期.find(唯一码); }

    /// The first schedule that is linked to the browsing record, or null.
    std::shared_ptr<档期信息> scheduleOf(const 浏览记录& visit) const;

    /// The schedule's bill entries in list order.
    List<账单流水> billsOf(const 档期信息& schedule) const;

    /// The same as a view that copies nothing. It holds while the list of bill entries is unchanged.
    auto eachBillOf(const 档期信息& schedule) const {
        return billPositionsOf(schedule) | std::views::transform([this](std::uint32_t position) -> const 账单流水& {
                   return *总账单流水[position];
               });
    }

    /// What the lists by stage ask of each schedule's bill entries, kept with their grouping: it follows the list's
    /// changes, so an edit of an entry's kind or time ends with its `put`, as every edit does.
    struct BillsSummary {
        bool income = false;                 ///< The same as `档期信息::是否收款`.
        DateTime earliest = DateTime::min(); ///< The same as `档期信息::获取第一次收款时间`.
    };
    const BillsSummary& billsSummaryOf(const 档期信息& schedule) const;

    /// Positions in `总档期`, the schedule saved last first and those saved at the same time in list order. Each call
    /// checks the order kept from the last one against the schedules' times and sorts anew only where it fails, so
    /// that listing them costs a sort once per change and not at every listing.
    std::span<const std::uint32_t> byLastSaved() const;

    /// A visit in the order of `visitsByTime`.
    struct VisitInOrder {
        std::uint32_t position; ///< In `总浏览记录`.
        bool linked = false;    ///< Whether `scheduleOf` finds an order for it.
    };
    /// The visits, the latest first and those of the same time in list order, kept as `byLastSaved` keeps its order;
    /// whether each is linked is worked out anew only after a change of the lists, of a code or of a link.
    std::span<const VisitInOrder> visitsByTime() const;

    /// Brings the indexes behind `scheduleOf`, `eachBillOf`, `billsSummaryOf`, `byLastSaved` and `visitsByTime` up to
    /// date, as a list has been fetched anew, so that the first lookup after a load does not pay for them.
    void prepareLookups() const;

    /// The user's own schedules.
    List<档期信息> 自己All的签单档期() const;

    /// Those of them that were created in that month.
    List<档期信息> 自己某月的签单档期(DateTime 年月) const;

    /// The business with that key, or null. The built-in wedding business is made when it is first asked for.
    std::shared_ptr<业务信息> 尝试获取自定义业务(int 当前业务);

private:
    /// Positions in `总账单流水`; none for a schedule without a code.
    std::span<const std::uint32_t> billPositionsOf(const 档期信息& schedule) const;
    /// The number of the schedule's group of bill entries, if it has one, with the grouping up to date.
    std::optional<std::uint32_t> billGroupOf(const 档期信息& schedule) const;
    const QString& visitAt(std::uint32_t position) const { return 总档期[position]->浏览记录码; }
    const QString& linkOf(std::uint32_t group) const { return *groupLinks_[group]; }
    // Each brings its index up to date.
    void groupBills() const;
    void indexVisits() const;

    // The bill entries grouped by the schedule that they name, each group in list order.
    mutable TextIndex billGroups_; ///< A group's number by its schedule's code.
    /// Each group's code, in the first of its entries: a search compares with it there, without going through the
    /// positions to the entry, one place of memory after another.
    mutable std::vector<const QString*> groupLinks_;
    mutable std::vector<std::uint32_t> groupStarts_;  ///< Where each group begins in `groupedBills_`, and the end.
    mutable std::vector<std::uint32_t> groupedBills_; ///< Positions in `总账单流水`.
    mutable std::vector<BillsSummary> groupSummaries_;
    mutable std::optional<quint64> billsGroupedAt_;
    mutable quint64 grouping_ = 0;        ///< Tells this grouping from every other, of any list.
    static inline quint64 groupings_ = 0; ///< How many there have been.
    mutable TextIndex schedulesByVisit_;  ///< Positions in `总档期`, of the first for each visit's code.
    mutable std::optional<quint64> visitsIndexedAt_;
    mutable std::vector<std::uint32_t> byLastSaved_;
    mutable std::vector<VisitInOrder> visitsByTime_;
    mutable std::optional<quint64> visitsLinkedAt_;
};

} // namespace tavo
