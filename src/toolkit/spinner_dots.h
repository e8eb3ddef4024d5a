// The eight dots of a spinner, made and placed without a binding each.
#pragma once

#include <QColor>
#include <QQuickItem>

class QQuickRectangle;

namespace tavo::ui {

/// A ring of dots that fade from faint to full; it is as large as `size`, and turning it is its owner's part.
class SpinnerDots : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)

public:
    explicit SpinnerDots(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    int size() const { return size_; }
    void setSize(int size);

Q_SIGNALS:
    void colorChanged();
    void sizeChanged();

private:
    void place();

    static constexpr int count = 8;

    QColor color_;
    int size_ = 28;
    std::array<QQuickRectangle*, count> dots_{};
};

} // namespace tavo::ui
