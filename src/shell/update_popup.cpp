#include "shell/update_popup.h"

#include "platform/format.h"

#include <cmath>

namespace tavo {

安卓更新下载::安卓更新下载() : Popup(name) {
    设置进度(0);
}

void 安卓更新下载::设置进度(float 零到一百) {
    进度条.set("value", 零到一百 / 100);
    下载进度文字.setText(format("正在更新...{0}%", std::lrint(零到一百)));
}

} // namespace tavo
