// A day of a month's grid, or a month or a year: a grid has 42 of them and a calendar page opens with them, so their
// parts are plain items that are placed and coloured here rather than by bindings.
#pragma once

#include "toolkit/day_face.h"

#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

class QQuickRectangle;
class QQuickText;

namespace tavo::ui {

/// Its `title` stands over its `subtitle`, on a plate while it is selected, is today or is pressed, with `ordersText`
/// in a badge of `badgeColor` at the plate's corner while `orders` is above 0. It stands at `place` of a grid of
/// `columns`, counted row by row, and is as large as its template makes it. Its parts are disabled, which keeps them
/// out of the search for what a finger touches. A reader hears its object name, or else its title.
class DayCellItem : public QQuickAbstractButton {
    Q_OBJECT
    Q_PROPERTY(int place READ place WRITE setPlace NOTIFY placeChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString subtitle READ subtitle WRITE setSubtitle NOTIFY subtitleChanged)
    Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY inkChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool today READ today WRITE setToday NOTIFY todayChanged)
    Q_PROPERTY(int orders READ orders WRITE setOrders NOTIFY ordersChanged)
    Q_PROPERTY(QColor badgeColor READ badgeColor WRITE setBadgeColor NOTIFY badgeColorChanged)
    Q_PROPERTY(QString ordersText READ ordersText WRITE setOrdersText NOTIFY ordersTextChanged)

public:
    explicit DayCellItem(QQuickItem* parent = nullptr);

    /// As `ui::handRound` says.
    static void handRound(std::span<DayCellItem* const> cells, std::span<const DayFace> faces);
    void show(const DayFace& face);

    int place() const { return place_; }
    void setPlace(int place);
    int columns() const { return columns_; }
    void setColumns(int columns);
    QString title() const;
    void setTitle(const QString& title);
    QString subtitle() const;
    void setSubtitle(const QString& subtitle);
    QColor ink() const { return ink_; }
    void setInk(const QColor& ink);
    bool selected() const { return selected_; }
    void setSelected(bool selected);
    bool today() const { return today_; }
    void setToday(bool today);
    int orders() const { return orders_; }
    void setOrders(int orders);
    QColor badgeColor() const;
    void setBadgeColor(const QColor& color);
    QString ordersText() const;
    void setOrdersText(const QString& text);

Q_SIGNALS:
    void placeChanged();
    void columnsChanged();
    void titleChanged();
    void subtitleChanged();
    void inkChanged();
    void selectedChanged();
    void todayChanged();
    void ordersChanged();
    void badgeColorChanged();
    void ordersTextChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
#if QT_CONFIG(accessibility)
    void accessibilityActiveChanged(bool active) override;
#endif

private:
    enum class Part { Title, Subtitle, Badge };
    /// A part as one cell holds it.
    struct Held {
        QQuickItem* item;
        QQuickText* count; ///< The badge's.
        int orders;        ///< The badge's.
    };
    /// Each cell of the ring takes the part of the next one, and the last takes the first's.
    static void rotate(Part part, std::span<DayCellItem* const> ring);
    Held held(Part part) const;
    void adopt(Part part, const Held& held);

    void moveToPlace();
    void layOut();
    void paint();
    void nameForReaders();

    QQuickRectangle* plate_;
    QQuickText* number_;
    QQuickText* lunar_;
    QQuickRectangle* badge_;
    QQuickText* count_;
    int place_ = 0;
    int columns_ = 7;
    QColor ink_;
    bool selected_ = false;
    bool today_ = false;
    int orders_ = 0;
    // Once a reader has asked, the name follows the object's name and the title.
    bool namesFollowed_ = false;
};

} // namespace tavo::ui
