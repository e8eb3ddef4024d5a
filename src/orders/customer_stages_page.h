// The orders by customer stage: prospects, signed, in design and completed.
#pragma once

#include "shell/page.h"

namespace tavo {

class 我的订单四个客户类型 : public UiBase {
public:
    /// Opens on a stage, counted from 0 in the order above.
    explicit 我的订单四个客户类型(int index = 0);

    /// Shows the stage anew. Any other index is ignored.
    void 打开某个页面(int index);

    /// Orders that live sync has changed, handed over or deleted move to where they belong now.
    void socket同步信息刷新页面(企业版刷新分类 category) override;

private:
    class Stage;

    /// Switches to the stage without listing it. False for an index out of range.
    bool select(int index);
    /// Makes the stage, from its area of the template, the first time that it is asked for.
    Stage& stage(int index);
    void onShow() override;
    void setMonth(DateTime month);
    void createOrder();

    ui::Button 月份选择 = child("月份选择");
    ui::Button 新建订单_ = child("新建订单");
    std::vector<ui::Toggle> 大标题;
    std::vector<ui::Item> areas_;
    std::vector<Stage*> stages_; ///< Null for those not shown yet.
    Stage* current_ = nullptr;
    DateTime 当前月份;
};

} // namespace tavo
