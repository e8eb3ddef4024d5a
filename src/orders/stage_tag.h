// Shows the stage that an order has reached.
#pragma once

#include "data/schedule.h"
#include "toolkit/controls.h"

namespace tavo {

/// `Fdx` is a template's `StageTag`. Without a schedule it is hidden.
inline void 打开小标签(const std::shared_ptr<档期信息>& dqxx, const ui::Label& Fdx) {
    Fdx.setText(dqxx ? dqxx->检查小标签() : "");
}

} // namespace tavo
