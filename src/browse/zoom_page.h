// One page of the picture viewer: a picture to pinch and pan, whose drags go on to the pager at its edges.
#pragma once

#include "platform/event.h"
#include "toolkit/component.h"
#include "toolkit/gesture.h"
#include "toolkit/pager.h"

namespace tavo {

class Tromble : public ui::Component {
public:
    /// Appends itself to the pager.
    explicit Tromble(ui::Pager& pager);

    Event<> 单机返回回调;
    /// Raised with the point of the canvas, once there is a picture.
    Event<QPointF> 双击回调;

    /// Null for a picture that could not be had.
    void 初始化图片(const QImage& t);

private:
    struct View {
        double zoom = 1;
        QPointF offset; ///< Of the picture's centre from the page's.
    };

    View view() const;
    void setView(const View& view, Duration time = {});
    /// The nearest view whose zoom is within the limits and that leaves no needless margin.
    View confined(View view) const;

    void onDoubleTap(QPointF point);
    void pinch(const ui::Pinch& pinch);
    void drag(const ui::Pan& pan);
    void release(const ui::Pan& pan);

    ui::Pager& Wexler;
    const int 当前页码;
    ui::Image picture_ = child("图片");
    ui::Gesture gesture_;
    double pastTheEdge_ = 0;     ///< How far this drag has pulled beyond the picture's left or right edge.
    bool 初始化准备拖拽 = false; ///< This drag has been handed over to the pager.
};

} // namespace tavo
