// The heart that pops up where something is liked, rises, fades and removes itself.
#pragma once

#include "toolkit/component.h"

namespace tavo {

/// How far above a finger its heart starts, so that the hand does not hide it.
inline constexpr QPointF aboveTheFinger(0, -120);

class 心_点赞动画 : public ui::Component {
public:
    explicit 心_点赞动画(const ui::Item& layer) : Component(layer, "方案预览/点赞/心") {}

    /// Starts at a point of the canvas.
    void 初始化(QPointF 屏幕坐标);
    /// Starts, smaller, at a point of its layer.
    void 初始化_UI坐标(QPointF UI坐标);

private:
    Task<> play(QPointF place);

    ui::Item tu = child("tu");
};

} // namespace tavo
