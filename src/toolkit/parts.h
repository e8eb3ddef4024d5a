// The parts that a control made in C++ makes itself, as its template would have made them.
#pragma once

#include <QQmlParserStatus>
#include <QQuickItem>
#include <QString>

namespace tavo::ui {

/// Makes a part as a template makes it: its defaults go in now, and its text is laid out once `completePart` is
/// called, as its control completes. A part that a test or the control's class looks up has an object name.
template <typename T>
T* makePart(QQuickItem* parent, const char* name = nullptr) {
    auto* part = new T(parent);
    static_cast<QQmlParserStatus*>(part)->classBegin();
    if (name)
        part->setObjectName(QString::fromUtf8(name));
    return part;
}

inline void completePart(QQuickItem* part) {
    static_cast<QQmlParserStatus*>(part)->componentComplete();
}

/// Where an item's centre lies along a side, on a whole pixel as anchors put it: a side of odd whole length rounds up.
inline double centreOf(double side) {
    return static_cast<int>(side) % 2 ? (side + 1) / 2 : side / 2;
}

} // namespace tavo::ui
