/*
 * Drives the panorama view by setting and animating its properties. Loading blocks the gestures,
 * and a new picture resets the camera and plays the entry animation. After that, drags and pinches
 * move target angles kept here, which the view is animated towards.
 */
#include "browse/panorama_player.h"

#include "shell/safe_area.h"

namespace tavo {
namespace {

constexpr double 默认fieldOfView = 120;
constexpr double narrowestView = 10;
constexpr double widestView = 150;
constexpr double yMinAngle = -80;
constexpr double yMaxAngle = 80;
constexpr double RotateSpeed = 155;
// Degrees turned per pixel dragged: 0.1 * 155 = 15.5, times the frame period in seconds. A period
// of 1/60 s would give about 0.26.
constexpr double degreesPerPixel = 0.1 * RotateSpeed * std::chrono::duration<double>(FrameClock::period).count();
constexpr Duration 开始动画执行时间 = 300ms;

} // namespace

PanoramaPalyer::PanoramaPalyer(const ui::Item& view)
    : view_(view),
      gestures_(view, {.pan = [this](const ui::Pan& pan) { turn(pan); },
                       .pinch = [this](const ui::Pinch& pinch) { zoom(pinch); },
                       .tap = [](QPointF) {},
                       .doubleTap =
                           [this](QPointF point) {
                               if (!加载中)
                                   双击回调(point);
                           }}) {}

void PanoramaPalyer::beginLoading() {
    view_.set("loading", 加载中 = true);
    view_.set("picture", Picture());
}

void PanoramaPalyer::初始化(const Picture& Tu) {
    view_.set("picture", Tu);
    view_.set("loading", 加载中 = false);
    设置摄像机动画开始的基础位置();
    播放进入动画();
}

void PanoramaPalyer::设置摄像机动画开始的基础位置() {
    rotationX = rotationY = 0;
    // With no target of its own, the next pinch starts from whatever angle the view shows, even
    // halfway through the entry animation.
    fieldOfView_.reset();
    const std::pair<const char*, double> start[] = {
        {"yaw", 0}, {"pitch", 0}, {"fieldOfView", 153.45}, {"spin", 180}, {"cameraZ", -0.85}};
    for (const auto& [property, value] : start) {
        // An animation still running from the previous panorama would otherwise overwrite the
        // start value.
        view_.stopAnimation(property);
        view_.set(property, value);
    }
}

void PanoramaPalyer::播放进入动画() const {
    view_.animate("spin", 0, 开始动画执行时间);
    view_.animate("fieldOfView", 默认fieldOfView, 开始动画执行时间 + 1s);
    view_.animate("cameraZ", 0, 开始动画执行时间 + 1500ms);
}

void PanoramaPalyer::turn(const ui::Pan& pan) {
    if (加载中)
        return;
    const QPointF degrees = pan.step * 安全边距适配::toPixels(degreesPerPixel);
    rotationX -= degrees.x();
    // Only the pitch is limited, to 80 degrees either way; the yaw may grow without bound, so one
    // can keep turning round.
    rotationY = std::clamp(rotationY + degrees.y(), yMinAngle, yMaxAngle);
    view_.animate("yaw", rotationX, 350ms);
    view_.animate("pitch", rotationY, 350ms);
}

void PanoramaPalyer::zoom(const ui::Pinch& pinch) {
    if (加载中)
        return;
    // Later pinches build on the last target rather than on the lagging view, so quick steps add
    // up. From 120, a step of 1.5 gives 80, and a step of 0.5 gives 240, which is cut to 150.
    const double before = fieldOfView_.value_or(view_.get("fieldOfView").toDouble());
    fieldOfView_ = std::clamp(before / pinch.step, narrowestView, widestView);
    view_.animate("fieldOfView", *fieldOfView_, 250ms);
}

} // namespace tavo
