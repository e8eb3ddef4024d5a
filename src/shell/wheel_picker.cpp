#include "shell/wheel_picker.h"

namespace tavo {

WheelPicker::WheelPicker(const QString& templatePath) : Popup(templatePath) {
    确认.onClick([this] {
        if (!isOpen())
            return;
        close();
        确认回调(picked());
    });
}

void WheelPicker::setUp(const ui::Wheel& wheel, int count, int initial, const std::function<QString(int)>& textOf) {
    QStringList texts;
    for (int index = 0; index < count; ++index)
        texts << textOf(index);
    wheel.setItems(texts);
    wheel.setCurrent(initial);
    还原时间.onClick([wheel, initial] { wheel.setCurrent(initial); });
}

} // namespace tavo
