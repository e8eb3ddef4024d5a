// The base of every sheet, side panel and dialog on the popup layer. Open one with `ui::create<T>(…)`.
#pragma once

#include "shell/ui_manager.h"

namespace tavo {

class Popup : public ui::Panel {
protected:
    explicit Popup(const QString& templatePath) : Panel(UIManager::Sl实例->全屏弹窗, templatePath) {}
};

} // namespace tavo
