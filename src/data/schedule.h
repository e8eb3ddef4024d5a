// A schedule: one customer's event, which the pages call an order.
#pragma once

#include "data/quote.h"
#include "data/record_code.h"
#include "data/schedule_parts.h"
#include "platform/lifetime.h"

#include <cstdint>
#include <optional>

namespace tavo {

struct 浏览记录;
struct SaveInfo;

enum class 档期类型 { 婚宴, 宝宝宴, 寿宴, 派对, 展会, 其他 };

/// Live sync replaces the object: whoever keeps a schedule over a wait looks it up again by its code before editing.
struct 档期信息 {
    /// With a code of its own, and the user as its owner. It is in no list yet.
    档期信息();

    /// The same, to be read: the code is drawn only if the text has none.
    explicit 档期信息(json::Reading);
    void afterReading();

    DateTime 档期创建时间;
    DateTime 档期最后查看时间;             ///< Stamped by every save.
    DateTime 仪式时间{2024, 1, 1, 11, 30}; ///< Only its hour and minute count.
    RecordCode 档期唯一码;
    QString 归属账号;
    QString 归属人当前昵称;
    DateTime 档期办事日期 = DateTime::max(); ///< See `档期时间未定`.
    VisitLink 浏览记录码;
    档期类型 档期的类型 = 档期类型::婚宴;
    Nullable<基础信息> 信息表 = nullptr;
    Nullable<设计图集> 设计图 = nullptr;
    Nullable<tavo::报价表> 报价表 = nullptr;
    Nullable<std::vector<仪式流程表>> 仪式流程的表;
    int 仪式流程的表_模板编号 = 0;
    int 仪式流程的表_子模板号 = 0;
    Nullable<接亲流程表> 接亲流程的表;
    Nullable<表头颜色> 表头色;

    const QString& code() const { return 档期唯一码; }
    void 生成档期唯一码();

    /// Whether the event has no date yet, which is stored as 9999-12-31.
    bool 档期时间未定() const;

    /// The lunar month and day; "" without a date.
    QString 档期办事日期_农历() const;

    /// The two names that title the schedule. Which they are depends on the kind of event.
    std::pair<QString, QString> 根据表单类型获取2个主要人名() const;

    /// Whether a contact phone holds the text, or for a wedding a name of the couple does, in either case.
    bool 搜索(const QString& s) const;

    /// The stage as of today: "意向", "报价确认", "待执行", "完成", "未结清" or "流失".
    QString 检查小标签() const;

    /// The sum of the income entries.
    double 计算该档期收款() const;

    /// The income as a share of the quote, such as "35%".
    QString 计算收款比例() const;
    bool 是否收款() const;

    /// The time of the earliest entry, income or expense; `DateTime::min()` without one.
    DateTime 获取第一次收款时间() const;

    /// The linked browsing record, or null.
    std::shared_ptr<浏览记录> Get浏览记录() const;

    /// Links the schedule to `LLjl`, which gains the likes of the record linked so far. Gives the record that the
    /// schedule has left: null when there was none, or it was `LLjl` itself. Nothing is saved or announced.
    std::shared_ptr<浏览记录> 合批我喜欢(const std::shared_ptr<浏览记录>& LLjl);

    /// Adds a wedding to the enterprise's schedules, makes it `当前档期` and queues its creation on the server. It ends
    /// the current browsing, and without a browsing code it begins a new record.
    static std::shared_ptr<档期信息> 创建一个档期信息(QString 浏览码 = {});

    /// Stamps `档期最后查看时间` and queues the save.
    void 档期php数据同步();
    void 档期Socket同步到其他成员及设备() const;

    /// Both of the above, as every edit ends.
    void saveAndAnnounce();

    /// Deletes the schedule everywhere, with its files and its browsing record; its bills stay, unlinked. It is listed
    /// until the server has answered, and then the callback runs: a page guards it with its lifetime. When its files
    /// cannot be listed, nothing is deleted and the other callback runs.
    void 删除档期并清空数据_彻底删除(Action 删除完成后回调 = {}, Action 删除失败回调 = {}) const;

    static const json::Schema& schema();

private:
    friend struct SaveInfo;

    /// Which group of bills `SaveInfo` found for the schedule, and when: the stages ask for thousands of schedules at
    /// once. It holds while neither the grouping nor any record's code has changed since.
    struct BillsFound {
        quint64 grouping = 0;
        quint64 codes = 0;
        std::optional<std::uint32_t> group;
    };

    explicit 档期信息(RecordCode code);

    mutable BillsFound billsFound_;
};

} // namespace tavo
