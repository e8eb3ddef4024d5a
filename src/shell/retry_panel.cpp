/*
 * Switches the panel between asking and retrying, and gives the queue a handle to it instead of
 * the panel itself. A click does not close the panel: whoever holds the handle closes it or brings
 * the question back.
 */
#include "shell/retry_panel.h"

namespace tavo {
namespace {

struct PanelHandle : RetryPanel {
    explicit PanelHandle(PHP通讯失败& shown) : panel(&shown) {}

    void 失败再次恢复默认() override {
        if (panel)
            panel->失败再次恢复默认();
    }
    void 关闭() override {
        if (panel)
            panel->close();
    }

    // Turns null when the panel is destroyed, so later calls on the handle do nothing.
    QPointer<PHP通讯失败> panel;
};

} // namespace

PHP通讯失败::PHP通讯失败(Action retry) : Popup("侧边栏/php错误重试") {
    失败再次恢复默认();
    重试.onClick([this, retry = std::move(retry)] {
        开始重试中();
        retry();
    });
}

std::shared_ptr<RetryPanel> PHP通讯失败::open(Action retry) {
    return std::make_shared<PanelHandle>(ui::create<PHP通讯失败>(std::move(retry)));
}

void PHP通讯失败::开始重试中() {
    文字.setText("重试中...");
    重试.hide();
    动画.show();
}

void PHP通讯失败::失败再次恢复默认() {
    文字.setText("因网络原因，通讯失败，是否重试？");
    重试.show();
    动画.hide();
}

} // namespace tavo
