/*
 * rect_ is the picture's true place, and drags, pinches and the cut all work from it, while draw
 * only shows a place. A drag is held to the frame at each step; a pinch may leave it uncovered
 * until endPinch settles it.
 */
#include "shell/crop_page.h"

#include "platform/worker.h"

namespace tavo {

裁剪图片页面::裁剪图片页面(Picture T, QSize 输出目标分辨率, std::function<void(const Picture&)> 裁剪回调,
                           Action 取消回调)
    : UiBase("裁剪图片", Kind::Full),
      source_(std::move(T)),
      目标分辨率(输出目标分辨率),
      框框分辨率(crop::frameFor(输出目标分辨率)),
      裁剪回调(std::move(裁剪回调)) {
    frame_.set("width", 框框分辨率.width());
    frame_.set("height", 框框分辨率.height());
    图片.setPicture(source_);
    place(crop::firstPlace(source_.size(), 框框分辨率));
    确定.onClick([this] { start(开始裁()); });
    if (取消回调)
        返回按钮.onClick(std::move(取消回调));
}

ui::Gesture::Handlers 裁剪图片页面::设置手势() {
    return {.pan = [this](const ui::Pan& pan) { drag(pan); },
            .pinch = [this](const ui::Pinch& gesture) { pinch(gesture); },
            .pinchEnd = [this] { endPinch(); }};
}

void 裁剪图片页面::drag(const ui::Pan& pan) {
    place(crop::keptOver(rect_.translated(pan.step), 框框分辨率));
}

void 裁剪图片页面::pinch(const ui::Pinch& pinch) {
    // The first step records the starting place and centre. Later steps scale from these and not
    // from the last result, which keeps the point under the fingers still: with centre 100, left
    // edge -50 and factor 2, the edge moves to 100 - 300 = -200.
    if (!记录缩放) {
        记录缩放 = rect_;
        手指中心点 = frame_.fromCanvas(pinch.centre);
        pinchFactor_ = 1;
    }
    pinchFactor_ = std::clamp(pinchFactor_ * pinch.step, 0.2, 5.0);
    place({手指中心点 + (记录缩放->topLeft() - 手指中心点) * pinchFactor_, 记录缩放->size() * pinchFactor_});
}

void 裁剪图片页面::endPinch() {
    记录缩放.reset();
    // rect_ takes the settled place at once and only the drawing glides there, so a cut during the
    // animation already uses the final place.
    const QRectF from = std::exchange(rect_, crop::settled(rect_, 框框分辨率));
    if (from == rect_)
        return;
    snap_.start(ui::tween(0, 1, 300ms, [this, from](double t) {
        draw({from.topLeft() * (1 - t) + rect_.topLeft() * t, from.size() * (1 - t) + rect_.size() * t});
    }));
}

void 裁剪图片页面::place(const QRectF& rect) {
    // Stops a running glide, which would otherwise go on drawing over the new place.
    snap_.reset();
    rect_ = rect;
    draw(rect);
}

void 裁剪图片页面::draw(const QRectF& rect) {
    图片.set("place", rect);
}

Task<> 裁剪图片页面::开始裁() {
    确定.setEnabled(false);
    // The worker gets copies of all it needs. Settling again covers a tap on confirm before a
    // pinch has ended.
    const Picture result =
        co_await onWorker([source = source_, rect = crop::settled(rect_, 框框分辨率), frame = 框框分辨率,
                           output = 目标分辨率] { return crop::cut(source, rect, frame, output); });
    // If the page began to return during the cut, the result is dropped and the callback does not
    // run.
    if (Get返回执行中())
        co_return;
    透明关闭();
    if (裁剪回调)
        裁剪回调(result);
}

} // namespace tavo
