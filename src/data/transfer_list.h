// The plan uploads that the background service is running or has given up on. Kept in memory only.
#pragma once

#include "platform/json/record.h"

namespace tavo {

struct 方案信息类;

/// Tasks are told apart by their code alone: plans of two businesses may have one name.
struct 传输任务 {
    QString 任务名称;                     ///< The plan's name.
    QString 唯一码;                       ///< The plan's `code()`.
    std::shared_ptr<方案信息类> 关联信息; ///< Null when the plan is not known.

    std::shared_ptr<方案信息类> 转换到方案信息类() const { return 关联信息; }
};

struct 传输列表信息 {
    static inline List<传输任务> 传输失败; ///< In the order in which they failed.
    static inline List<传输任务> 传输中;   ///< In the order in which they started.

    /// The list's task with this code, or null.
    static std::shared_ptr<传输任务> find(const List<传输任务>& list, const QString& 唯一码);

    // The service's reports.
    static void 完成1个任务(QString 名称, QString 唯一码);
    static void 失败了1个任务(QString 名称, QString 唯一码);

    /// Appends the task to the failed ones, unless its code is among them.
    static void 添加一个失败任务_数据(std::shared_ptr<传输任务> 失败任务);
};

} // namespace tavo
