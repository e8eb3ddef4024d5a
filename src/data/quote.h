// A schedule's quote: its lines and its total, in whole yuan.
#pragma once

#include "platform/json/record.h"

namespace tavo {

struct 报价表 {
    /// One line.
    struct 表单详情 {
        表单详情() = default;

        /// The quantity is at least 1.
        表单详情(QString content, int price, int quantity);

        QString 内容;
        int 单价 = 0;
        int 数量 = 0;
        bool 划掉 = false; ///< Struck out: still shown, but not counted.

        int 合计() const;

        bool operator==(const 表单详情&) const = default;
        static const json::Schema& schema();
    };

    int 模板编号 = 0;
    int 子模板号 = 0;
    Nullable<std::vector<表单详情>> 表单详情s;
    bool 启用说明 = false;
    QString 说明;

    /// The sum of the lines that are not struck out.
    int 重新计算报价总价() const;
    int get报价总价() const { return 重新计算报价总价(); }

    /// Brings the total to that amount through an adjustment line, whose `内容` is the present time. A last line that
    /// reads as a time is such a line, and is rewritten.
    void 快捷修改总报价(int 修改后的报价价格);

    bool 判断是否有制作报价单() const { return !表单详情s.empty(); }

    bool operator==(const 报价表&) const = default;
    static const json::Schema& schema();
};

} // namespace tavo
