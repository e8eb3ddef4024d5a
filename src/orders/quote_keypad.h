// The sheet on whose digit keys a schedule's quote is typed.
#pragma once

#include "shell/popup.h"

namespace tavo {

struct 档期信息;

class 底部栏修改报价 : public Popup {
public:
    /// The sheet saves the quote itself, and then hands the new total to `回调新报价`.
    explicit 底部栏修改报价(const 档期信息& Dq, std::function<void(const QString&)> 回调新报价 = {});

private:
    void 键盘对数字的影响(const QString& Z);
    void 删除键();
    void 确认修改报价();

    ui::Label 金额 = child("金额");

    QString code_;
    std::function<void(const QString&)> 回调新报价;
};

} // namespace tavo
