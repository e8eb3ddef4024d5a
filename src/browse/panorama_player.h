// A camera within a sphere that carries a panorama: a drag turns it and a pinch zooms.
#pragma once

#include "platform/event.h"
#include "platform/picture.h"
#include "toolkit/controls.h"
#include "toolkit/gesture.h"

namespace tavo {

/// Stands behind a template's `Panorama`. Angles are degrees.
class PanoramaPalyer {
public:
    explicit PanoramaPalyer(const ui::Item& view);

    /// With the tap's place on the canvas.
    Event<QPointF> 双击回调;

    /// Lets go of the picture. Gestures are ignored until there is another.
    void beginLoading();
    /// Shows the picture, or the placeholder for a null one, and plays the entry animation.
    void 初始化(const Picture& Tu);

private:
    void 设置摄像机动画开始的基础位置();
    void 播放进入动画() const;
    void turn(const ui::Pan& pan);
    void zoom(const ui::Pinch& pinch);

    ui::Item view_;
    ui::Gesture gestures_;
    bool 加载中 = true;

    // Where the camera is heading. The view follows them with a short lag.
    double rotationX = 0; ///< To the right.
    double rotationY = 0; ///< Upwards.
    std::optional<double> fieldOfView_;
};

} // namespace tavo
