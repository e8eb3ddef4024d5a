// A browsing record: one customer's visit, and the pictures, panoramas and videos that they liked.
#pragma once

#include "data/plan.h"
#include "data/record_code.h"
#include "platform/date_time.h"
#include "platform/json/record.h"
#include "platform/task.h"

namespace tavo {

/// One liked item of a plan.
struct like {
    like() = default;
    like(QString planName, int planId, 方案信息类::地址位置 location, int index, 查看素材类型 kind, QString diyId);

    QString 方案名;
    int 方案索引 = 0; ///< The plan's id.
    QString Diyid;    ///< Older likes lack it. They match a plan of any business, and take it from the plan once found.
    方案信息类::地址位置 地址位置_{};
    查看素材类型 内容类型{};
    int 内容索引 = 0;

    bool refersTo(const 方案信息类& plan) const;

    /// The liked plan; null when it is gone.
    std::shared_ptr<方案信息类> 得到方案信息类();

    // Empty paths when the plan is gone.
    Task<MediaPath> 返回完整路径_缩略图();
    MediaPath 返回完整路径_源文件();

    /// Whether all fields agree. An unset `Diyid` differs from an empty one.
    static bool 判断2Like相等(const like& A, const like& B);
    bool 判断2Like相等(const like& B) const { return 判断2Like相等(*this, B); }

    static const json::Schema& schema();

private:
    std::weak_ptr<方案信息类> plan_;
};

struct 浏览记录 {
    /// Dated now, with a code of its own and the user as its owner. It is in no list yet.
    浏览记录();

    /// The same, to be read: the code is drawn only if the text has none.
    explicit 浏览记录(json::Reading);
    void afterReading();

    DateTime 浏览时间;
    Nullable<List<like>> 喜欢; ///< In the order in which they were liked.
    RecordCode 浏览记录唯一码;
    QString 归属账号;
    QString 归属人当前昵称;

    const QString& code() const { return 浏览记录唯一码; }
    void 生成浏览记录唯一码();

    // These change the record in memory only.
    void 添加喜欢(const 方案信息类& plan, 查看素材类型 kind, int index);
    void 取消喜欢(const 方案信息类& plan, 查看素材类型 kind, int index);
    bool 判断Like红心是否存在(const 方案信息类& plan, 查看素材类型 kind, int index) const;

    /// Queues the save.
    void 浏览记录php数据库同步() const;
    void 浏览记录socket同步() const;

    /// Both of the above, as every edit ends.
    void saveAndAnnounce() const;

    /// Unlinks the record's schedule and deletes the record everywhere. It is listed until the server has answered.
    void 删除该浏览记录() const;

    static const json::Schema& schema();

private:
    explicit 浏览记录(RecordCode code);
};

} // namespace tavo
