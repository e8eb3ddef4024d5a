// What a day cell of a calendar's grid shows, for the layers that do not see the cell's own class.
#pragma once

#include <QColor>
#include <QString>

#include <span>

class QQuickItem;

namespace tavo::ui {

/// All that a day cell (`toolkit/day_cell_item.h`) shows of its day but the selection.
struct DayFace {
    int place = 0;
    QString title;
    QString subtitle;
    QColor ink;
    bool today = false;
    int orders = 0;
    QString ordersText;
    QColor badgeColor;
};

/// Before the cells of a grid are set to show their faces: each cell whose title, subtitle or badge differs from its
/// face takes that part from another cell of the grid that shows what it needs and is to show something else, since
/// moving a text costs far less than laying it out anew. What no cell holds is left for `showDay`. Does nothing
/// unless every cell is a day cell.
void handRound(std::span<QQuickItem* const> cells, std::span<const DayFace> faces);

/// Sets only what the cell does not show yet, since each text set is laid out anew. Nothing for another item.
void showDay(QQuickItem* cell, const DayFace& face);

} // namespace tavo::ui
