// The parts of a schedule beside its quote: customer information, design pictures and the flows of the day.
#pragma once

#include "data/plan.h"
#include "platform/date_time.h"
#include "platform/json/record.h"
#include "platform/ordered_map.h"

namespace tavo {

/// Customer information.
struct 基础信息 {
    QString 联系人1电话;
    QString 联系人2电话;
    QString 酒店;
    int 预算 = 0;
    Nullable<OrderedMap<QString, QString>> 备注 = {{QStringLiteral("备注1"), ""}}; ///< Each note's text by its title.
    QString 新郎 = "";
    QString 新娘 = "";
    QString 新郎地址;
    QString 新娘地址;
    QString 宝宝名 = "";
    QString 寿星名 = "";
    QString 负责人1 = "";
    QString 负责人2 = "";

    void 赋值数据(const 基础信息& D) { *this = D; }

    /// The order of the notes counts. An unset text is the same as an empty one.
    bool 对比数据是否一致(const 基础信息& D) const { return *this == D; }

    /// Unsets every text and removes the notes. The budget stays.
    void 清空信息表();

    bool operator==(const 基础信息&) const = default;
    static const json::Schema& schema();
};

/// Design pictures, panoramas and videos, and how far the design is.
struct 设计图集 {
    enum class 进度 { 未开始, 设计中, 已完成 };

    struct 设计图类型与路径 {
        设计图类型与路径() = default;
        设计图类型与路径(查看素材类型 kind, QString path, int number);

        int id = 0;
        查看素材类型 类型{};
        QString 路径; ///< Below the folder of schedule data, with "/" between its segments.

        bool operator==(const 设计图类型与路径&) const = default;
        static const json::Schema& schema();
    };

    DateTime 完成设计时间; ///< `DateTime::min()` until the design is finished.
    Nullable<std::vector<设计图类型与路径>> 设计内容;

    进度 设计图进度() const { return progress_; }

    /// A step from `设计中` to `已完成` stamps `完成设计时间`, and the step back resets it.
    void 设计图进度(进度 progress);

    /// The progress stays.
    void 清空设计图();

    bool operator==(const 设计图集&) const = default;
    static const json::Schema& schema();

private:
    进度 progress_ = 进度::未开始;
};

/// A person involved in a step of a flow.
struct XgrY {
    QString 人员名称;
    int 唯一识别码 = 0; ///< Unique within the step.

    bool operator==(const XgrY&) const = default;
    static const json::Schema& schema();
};

/// What the steps of both flows have.
struct FlowStep {
    int 唯一识别码 = 0;
    QString 任务时间;
    QString 流程标题;
    Nullable<std::vector<XgrY>> 相关人员;
    QString 流程内容;

    /// Appends a person without a name, and gives their number: the smallest that is free in this step.
    int 创建一个相关人员();

    bool operator==(const FlowStep&) const = default;
};

/// One step of the ceremony.
struct 仪式流程表 : FlowStep {
    static const json::Schema& schema();
};

/// The flow of fetching the bride.
struct 接亲流程表 {
    struct 接亲流程s : FlowStep {
        int 流程类型 = 0;

        bool operator==(const 接亲流程s&) const = default;
        static const json::Schema& schema();
    };

    Nullable<std::vector<接亲流程s>> 接亲表s;
    int 接亲表_模板编号 = 0;
    int 接亲表_子模板号 = 0;

    bool operator==(const 接亲流程表&) const = default;
    static const json::Schema& schema();
};

/// The header colours chosen for the two flow tables.
struct 表头颜色 {
    int 仪式流程表头颜色 = 0;
    int 接亲流程表头颜色 = 0;

    bool operator==(const 表头颜色&) const = default;
    static const json::Schema& schema();
};

} // namespace tavo
