// What the sheets that pick a date or a time on wheels have in common.
#pragma once

#include "platform/date_time.h"
#include "shell/popup.h"

namespace tavo {

/// Stands behind a `WheelSheet`.
class WheelPicker : public Popup {
public:
    /// Raised once, and not at all when the sheet is dismissed.
    Event<DateTime> 确认回调;

protected:
    explicit WheelPicker(const QString& templatePath);

    /// Puts `count` texts on the wheel and turns it to `initial`, as the reset button will again.
    void setUp(const ui::Wheel& wheel, int count, int initial, const std::function<QString(int index)>& textOf);

    virtual DateTime picked() const = 0;

private:
    ui::Button 确认 = child("确认");
    ui::Button 还原时间 = child("还原时间");
};

} // namespace tavo
