#include "data/quote.h"

#include "platform/json/schema.h"

namespace tavo {

TAVO_JSON(报价表::表单详情, 内容, 单价, 数量, 划掉)
TAVO_JSON(报价表, 模板编号, 子模板号, 表单详情s, 启用说明, 说明)

// Amounts are 32 bits wide on every device. They are worked out wider, so that an absurd one merely wraps.

报价表::表单详情::表单详情(QString content, int price, int quantity)
    : 内容(std::move(content)), 单价(price), 数量(std::max(quantity, 1)) {}

int 报价表::表单详情::合计() const {
    return static_cast<int>(qint64(单价) * 数量);
}

int 报价表::重新计算报价总价() const {
    qint64 total = 0;
    for (const 表单详情& line : 表单详情s)
        total += line.划掉 ? 0 : line.合计();
    return static_cast<int>(total);
}

void 报价表::快捷修改总报价(int 修改后的报价价格) {
    if (!表单详情s.empty() && DateTime::parse(表单详情s.back().内容))
        表单详情s.pop_back();
    const int difference = static_cast<int>(qint64(修改后的报价价格) - 重新计算报价总价());
    表单详情s.emplace_back(DateTime::now().toString(), difference, 1);
}

} // namespace tavo
