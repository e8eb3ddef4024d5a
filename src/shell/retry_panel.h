// The panel that offers to repeat a server write that has failed.
#pragma once

#include "data/screens.h"
#include "shell/popup.h"

namespace tavo {

class PHP通讯失败 : public Popup {
public:
    explicit PHP通讯失败(Action retry);

    /// Opens a panel on behalf of the task queue.
    static std::shared_ptr<RetryPanel> open(Action retry);

    void 开始重试中();
    void 失败再次恢复默认();

private:
    ui::Button 重试 = child("重试");
    ui::Item 动画 = child("动画");
    ui::Label 文字 = child("文字");
};

} // namespace tavo
