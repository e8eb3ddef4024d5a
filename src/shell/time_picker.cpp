#include "shell/time_picker.h"

namespace tavo {

安卓时间选择::安卓时间选择(DateTime 默认打开时间) : WheelPicker("侧边栏/底边栏_安卓时间选择") {
    const auto twoDigits = [](int value) { return QString::number(value).rightJustified(2, '0'); };
    setUp(mLoopListView小时, 24, 默认打开时间.hour(), twoDigits);
    setUp(mLoopListView分钟, 60, 默认打开时间.minute(), twoDigits);
}

DateTime 安卓时间选择::picked() const {
    return {2000, 1, 1, mLoopListView小时.current(), mLoopListView分钟.current()};
}

void 设备硬件调用::选择时间(std::function<void(DateTime)> timeAction, DateTime 默认时间) {
    auto& sheet = ui::create<安卓时间选择>(默认时间 == DateTime::min() ? DateTime::now() : 默认时间);
    sheet.确认回调.listen(sheet.lifetime(), std::move(timeAction));
}

} // namespace tavo
