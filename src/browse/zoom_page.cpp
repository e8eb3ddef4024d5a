/*
 * Turns pinches, drags and taps into a zoom and an offset, which live as properties of the page's
 * item. Pinches may overshoot the limits for a while, and confined brings the view back when the
 * fingers lift. A drag moves the picture until it has pulled far enough past a side edge; from
 * then on it moves the pager until release. Release decides which page to settle on.
 */
#include "browse/zoom_page.h"

#include "platform/format.h"

namespace tavo {
namespace {

constexpr double minimumZoom = 1;
constexpr double maximumZoom = 3;
constexpr double elasticity = 1.25; ///< By which a pinch may pass the limits while the fingers are down.
constexpr double handOverPull = 8.5;
constexpr double turnOffset = 0.25; ///< Of the page's width.
constexpr double flickSpeed = 400;  ///< Canvas units a second.
constexpr Duration zoomTime = 150ms;

} // namespace

Tromble::Tromble(ui::Pager& pager)
    : Component(pager.content(), "方案预览/图片详情模子"),
      Wexler(pager),
      当前页码(pager.pageCount() - 1),
      gesture_(root(), {.pan = [this](const ui::Pan& pan) { drag(pan); },
                        .panEnd = [this](const ui::Pan& pan) { release(pan); },
                        .pinch = [this](const ui::Pinch& step) { pinch(step); },
                        .pinchEnd = [this] { setView(confined(view()), zoomTime); },
                        .tap = [this](QPointF) { 单机返回回调(); },
                        .doubleTap = [this](QPointF point) { onDoubleTap(point); }}) {
    root().setName(format("大图_{0}", 当前页码));
    Wexler.pageChanged.listen(lifetime(), [this](int page) {
        // A page left behind returns to its initial view, so it is not still enlarged when the
        // user comes back.
        if (page != 当前页码 && view().zoom != minimumZoom)
            setView({}, 300ms);
    });
}

void Tromble::初始化图片(const QImage& t) {
    picture_.setPicture(t);
    root().set("loading", false);
}

Tromble::View Tromble::view() const {
    const auto number = [this](const char* property) { return root().get(property).toDouble(); };
    // Read from the item, so during an animation this gives the values reached so far.
    return {number("zoom"), {number("offsetX"), number("offsetY")}};
}

void Tromble::setView(const View& view, Duration time) {
    for (const auto& [property, value] :
         {std::pair("zoom", view.zoom), {"offsetX", view.offset.x()}, {"offsetY", view.offset.y()}}) {
        // A running animation would otherwise keep changing the property after the new value is
        // set.
        root().stopAnimation(property);
        if (time > Duration::zero())
            root().animate(property, value, time);
        else
            root().set(property, value);
    }
}

Tromble::View Tromble::confined(View view) const {
    const double zoom = std::clamp(view.zoom, minimumZoom, maximumZoom);
    // The offset shrinks or grows with the corrected zoom: at zoom 3.75 an offset of 300 becomes
    // 240 at zoom 3.
    const QPointF offset = view.offset * (zoom / view.zoom);
    const QSizeF page = root().geometry().size();
    const QSizeF shown = QSizeF(picture_.picture().size()).scaled(page, Qt::KeepAspectRatio) * zoom;
    // Half the overhang is how far the centre may move. An 800x800 picture on a 400x800 page fits
    // as 400x400; at zoom 3 it is 1200x1200, so the reach is 400 across and 200 down. Where the
    // picture is smaller than the page, the reach is 0 and it stays centred.
    const QSizeF reach = ((shown - page) / 2).expandedTo({0, 0});
    return {zoom,
            {std::clamp(offset.x(), -reach.width(), reach.width()),
             std::clamp(offset.y(), -reach.height(), reach.height())}};
}

void Tromble::onDoubleTap(QPointF point) {
    if (picture_.picture().isNull())
        return;
    // The small tolerance keeps a zoom a hair above the minimum from counting as zoomed in.
    const bool zoomedIn = view().zoom >= minimumZoom + 0.005;
    setView({.zoom = zoomedIn ? minimumZoom : maximumZoom}, zoomTime);
    双击回调(point);
}

void Tromble::pinch(const ui::Pinch& pinch) {
    if (picture_.picture().isNull())
        return;
    const View before = view();
    // During the pinch the zoom may run from 1 / 1.25 = 0.8 to 3 * 1.25 = 3.75.
    const double zoom = std::clamp(before.zoom * pinch.step, minimumZoom / elasticity, maximumZoom * elasticity);
    // What lies between the fingers stays there.
    const QPointF pivot = root().fromCanvas(pinch.centre) - QPointF(root().width(), root().height()) / 2;
    // With the pivot 100 from the centre and no offset, going from zoom 1 to 2 gives 100 + (0 -
    // 100) * 2 = -100. At or below the minimum the picture is centred.
    setView({zoom, zoom > minimumZoom ? pivot + (before.offset - pivot) * (zoom / before.zoom) : QPointF()});
}

void Tromble::drag(const ui::Pan& pan) {
    if (初始化准备拖拽)
        return Wexler.dragBy(pan.step.x());
    const View wanted{view().zoom, view().offset + pan.step};
    const View allowed = confined(wanted);
    setView(allowed);
    // Sums the part of each step that confined refused. It is signed, so pulling back counts
    // against it. Steps of 5 and 4 past the edge make 9, above 8.5, and the next step goes to the
    // pager.
    pastTheEdge_ += wanted.offset.x() - allowed.offset.x();
    初始化准备拖拽 = std::abs(pastTheEdge_) > handOverPull;
}

void Tromble::release(const ui::Pan& pan) {
    pastTheEdge_ = 0;
    // Clears the flag for the next drag; a drag that stayed within the picture turns no page.
    if (!std::exchange(初始化准备拖拽, false))
        return;
    int turn = 0;
    // A fast flick decides by its direction alone, leftwards meaning the next page. A slower drag
    // must have moved the pager by more than a quarter of the width.
    if (std::abs(pan.velocity.x()) > flickSpeed)
        turn = pan.velocity.x() < 0 ? 1 : -1;
    else if (std::abs(Wexler.offset()) > turnOffset)
        turn = Wexler.offset() > 0 ? 1 : -1;
    // With no turn this settles back on the current page, and the clamp keeps the first and last
    // pages from turning further.
    Wexler.goTo(std::clamp(Wexler.page() + turn, 0, Wexler.pageCount() - 1), true);
}

} // namespace tavo
