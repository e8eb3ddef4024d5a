/*
 * Drives a panel by one number, `progress`, from 0 when it is out to 1 when it is fully in. The
 * constructor animates it in, a drag sets it directly, and `release` either animates it back or
 * calls `close`. Each way of closing goes through `close`, which clears `open_` for good.
 */
#include "toolkit/panel.h"

namespace tavo::ui {
namespace {

constexpr Duration slideTime = 220ms;
constexpr Duration lingerTime = 1s; ///< A closed panel lives this long, so that what its last tap began can finish.

} // namespace

Panel::Panel(const Item& layer, const QString& templatePath, BackLevel level)
    : Component(layer, templatePath),
      drag_(body_, {.wantsPan = [this](const Pan& pan) { return wantsDrag(pan); },
                    .pan = [this](const Pan& pan) { drag(pan); },
                    .panEnd = [this](const Pan& pan) { release(pan); }}) {
    Window::instance().dropFocus();
    Window::instance().onBack(lifetime(), level, [this] {
        // An open, shown panel reports the key as taken even when it may not be dismissed.
        const bool taken = open_ && root().shown();
        if (taken && dismissible())
            close();
        return taken;
    });
    root().on("dismissed", [this] {
        if (dismissible())
            close();
    });
    root().animate("progress", 1, slideTime, {}, Ease::OutCubic);
}

void Panel::close() {
    // Later calls end here, so `closing` is raised and destruction begun only once.
    if (!std::exchange(open_, false))
        return;
    root().set("closing", true);
    root().animate("progress", 0, slideTime, [this] { root().hide(); });
    start([this]() -> Task<> {
        co_await delay(lingerTime);
        destroy();
    });
    closing();
}

double Panel::outwards(QPointF movement) const {
    const QPointF exit = root().get("exit").toPointF();
    return movement.x() * exit.x() / body_.width() + movement.y() * exit.y() / body_.height();
}

bool Panel::wantsDrag(const Pan& pan) const {
    const double along = QPointF::dotProduct(pan.total(), root().get("exit").toPointF());
    // With an exit of (0, 1), a movement of (10, 40) passes, as 40 is above 35, but (20, 40) does
    // not, as 40 is below 42.
    return open_ && draggable_ && dismissible() && along > 0.7 * pan.total().manhattanLength();
}

void Panel::drag(const Pan& pan) {
    if (!open_)
        return;
    root().stopAnimation("progress");
    root().set("progress", std::clamp(1 - outwards(pan.total()), 0.0, 1.0));
}

void Panel::release(const Pan& pan) {
    // The velocity carries the movement on a little, so a short flick can close too: 100 plus 600
    // * 0.15 is 190, or 0.475 of a height of 400.
    if (outwards(pan.total() + pan.velocity * 0.15) > 0.4)
        close();
    else if (open_)
        root().animate("progress", 1, slideTime);
}

} // namespace tavo::ui
