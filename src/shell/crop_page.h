// Lets the user drag and pinch a picture under a frame, and cuts out what the frame shows.
#pragma once

#include "shell/crop_geometry.h"
#include "shell/ui_base.h"

namespace tavo {

class 裁剪图片页面 : public UiBase {
public:
    /// `裁剪回调` gets a picture of exactly `输出目标分辨率` once the page has begun to close. `取消回调` runs when the
    /// back button is tapped, and not for the back key. The caller guards both.
    裁剪图片页面(Picture T, QSize 输出目标分辨率, std::function<void(const Picture&)> 裁剪回调, Action 取消回调 = {});

private:
    ui::Gesture::Handlers 设置手势();
    void drag(const ui::Pan& pan);
    void pinch(const ui::Pinch& pinch);
    void endPinch();
    void place(const QRectF& rect);
    void draw(const QRectF& rect);
    Task<> 开始裁();

    ui::Item frame_ = child("裁剪框");
    ui::Image 图片 = child("图片");
    ui::Button 确定 = child("确定");

    Picture source_;
    QSize 目标分辨率;
    QSize 框框分辨率;
    std::function<void(const Picture&)> 裁剪回调;

    QRectF rect_;                   ///< Where the picture lies, or will lie once it has snapped back.
    std::optional<QRectF> 记录缩放; ///< The same when the pinch under way began.
    QPointF 手指中心点;
    double pinchFactor_ = 1;
    Lifetime snap_;
    ui::Gesture gesture_{child("内容区"), 设置手势()};
};

} // namespace tavo
