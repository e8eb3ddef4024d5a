/*
 * Makes eight round dots once, as children, and afterwards recolours or moves those same dots.
 */
#include "toolkit/spinner_dots.h"

#include <QtQuick/private/qquickrectangle_p.h>

#include <numbers>

namespace tavo::ui {

SpinnerDots::SpinnerDots(QQuickItem* parent) : QQuickItem(parent) {
    for (int i = 0; i < count; ++i) {
        dots_[i] = new QQuickRectangle(this);
        // From 0.125 for dot 0 to 1 for dot 7.
        dots_[i]->setOpacity((i + 1) / double(count));
    }
    // Needed here, as setSize() returns early for the size that the spinner starts with.
    place();
}

void SpinnerDots::setColor(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    for (QQuickRectangle* dot : dots_)
        dot->setColor(color);
    Q_EMIT colorChanged();
}

void SpinnerDots::setSize(int size) {
    if (size == size_)
        return;
    size_ = size;
    place();
    Q_EMIT sizeChanged();
}

// Dot i lies at i eighths of a turn, clockwise from the top.
void SpinnerDots::place() {
    setImplicitSize(size_, size_);
    const double side = size_ / 5.0;
    // The span left for a dot's top left corner, so that no dot leaves the square. At size 28 a
    // side is 5.6 and the span 22.4: dot 0 lies at (11.2, 0), dot 2 at (22.4, 11.2).
    const double ring = size_ - side;
    for (int i = 0; i < count; ++i) {
        const double angle = i * std::numbers::pi / 4;
        dots_[i]->setPosition({ring * (0.5 + 0.5 * std::sin(angle)), ring * (0.5 - 0.5 * std::cos(angle))});
        dots_[i]->setSize({side, side});
        dots_[i]->setRadius(side / 2);
    }
}

} // namespace tavo::ui
