// Keeps the pages clear of the screen's notch and gesture bar, and relates canvas units to the screen's pixels.
#pragma once

namespace tavo {

namespace 安全边距适配 {

/// Canvas units a physical pixel.
double 逻辑与物理分分辨率比例();

inline double toPixels(double canvasUnits) {
    return canvasUnits / 逻辑与物理分分辨率比例();
}

/// Gives the templates their `Theme.safeTop` and `Theme.safeBottom`.
void 刷新安全边距();

} // namespace 安全边距适配

namespace Dunmar {

/// Makes the status bar's text light or dark.
void 修改标题栏背景色(bool 白色);

} // namespace Dunmar

} // namespace tavo
