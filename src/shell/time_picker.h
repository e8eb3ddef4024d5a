// The sheet that picks a time of day.
#pragma once

#include "shell/wheel_picker.h"

namespace tavo {

/// Confirms with that hour and minute on 2000-01-01.
class 安卓时间选择 : public WheelPicker {
public:
    explicit 安卓时间选择(DateTime 默认打开时间 = DateTime::now());

private:
    DateTime picked() const override;

    ui::Wheel mLoopListView小时 = child("小时");
    ui::Wheel mLoopListView分钟 = child("分钟");
};

namespace 设备硬件调用 {

/// Opens the sheet at `默认时间`, or without one at the present time. A page guards its action.
void 选择时间(std::function<void(DateTime)> timeAction, DateTime 默认时间 = {});

} // namespace 设备硬件调用

} // namespace tavo
