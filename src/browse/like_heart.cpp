/*
 * Runs a one-shot heart animation: each entry point works out a place in the layer, and one shared
 * coroutine then sets position and a random tilt, grows the heart, lifts it and fades it out.
 */
#include "browse/like_heart.h"

#include <QRandomGenerator>

namespace tavo {
namespace {

constexpr std::pair<int, int> 角度X到Y(-45, 45);
constexpr Duration 动画时间 = 1s;
constexpr Duration growTime = 动画时间 / 5;
constexpr Duration fadeTime = 动画时间 * 6 / 5;

} // namespace

void 心_点赞动画::初始化(QPointF 屏幕坐标) {
    start(play(root().geometry().topLeft() + root().fromCanvas(屏幕坐标)));
}

void 心_点赞动画::初始化_UI坐标(QPointF UI坐标) {
    tu.set("scale", 0.3);
    start(play(UI坐标));
}

Task<> 心_点赞动画::play(QPointF place) {
    root().set("x", place.x());
    root().set("y", place.y());
    root().set("rotation", QRandomGenerator::global()->bounded(角度X到Y.first, 角度X到Y.second + 1));

    tu.animate("scale", 2.2, growTime, {}, ui::Ease::OutBack);
    co_await delay(growTime / 2);
    tu.animate("y", tu.geometry().y() - 30, growTime / 2 + 400ms);
    co_await delay(growTime / 2 + 300ms);
    // The fade starts 500ms in (100ms, then 400ms), while the 500ms rise begun at 100ms is still
    // finishing, and the heart destroys itself only when the fade ends.
    tu.animate("opacity", 0, fadeTime, [this] { destroy(); });
}

} // namespace tavo
