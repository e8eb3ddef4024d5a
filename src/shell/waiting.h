// The overlay that covers the screen while the user has to wait.
#pragma once

#include "data/screens.h"
#include "toolkit/component.h"

namespace tavo {

/// While any of these shows, the back key closes nothing.
class 全屏等待 : public ui::Component {
public:
    explicit 全屏等待(const QString& templatePath = "无进度加载");

private:
    void onShow() override;
    void onHide() override;
};

/// Shows "无进度加载" for as long as the result lives: `const auto overlay = 等待("加载中...");`. An overlay that
/// has ended waits hidden, in front of nothing, for the next wait, which shows it on top of all else again: making
/// one cost about as much as all the rest of a page's wait.
[[nodiscard]] std::unique_ptr<WaitingOverlay> 等待(const QString& text = "加载中...", const QString& name = {});

} // namespace tavo
