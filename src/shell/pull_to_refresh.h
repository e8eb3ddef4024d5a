// Reloads a list that is pulled down past its top and let go.
#pragma once

#include "platform/event.h"
#include "toolkit/controls.h"

namespace tavo {

class 下拉刷新 {
public:
    /// `list` is a template's `List`.
    下拉刷新(const ui::Item& list);
    下拉刷新(const 下拉刷新&) = delete;

    /// The owner starts its reload here. One pull raises it once.
    Event<> 下拉刷新执行;
    Event<> 刷新完成回调;

private:
    enum class State { Idle, 准备刷新, Refreshing };

    void 下拉刷新手动绑定();
    void 创建刷新遮罩();
    void 刷新完成();

    ui::Scroll 滚动条顶部位置;
    ui::Label indicator_;
    ui::Item 刷新遮罩;
    State state_ = State::Idle;
};

} // namespace tavo
