// A vertical list or grid that keeps only the cells in view. Rows may differ in height.
#pragma once

#include "toolkit/cell.h"

#include <map>

namespace tavo::ui {

/// Stands behind a template's `List`, which gives the columns, the gaps and the empty state.
class List : public Scroll {
public:
    List(const Item& item);
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    /// Each new cell is a `T(parent, arguments...)`. Pass the page as `this` or `std::ref(*this)`.
    template <std::derived_from<Cell> T, typename... Arguments>
    void setCells(Arguments... arguments) {
        setCells([=](const Item& parent) -> Cell& { return create<T>(parent, arguments...); });
    }
    void setCells(InitOnStart::Factory factory);

    int count() const { return count_; }

    /// Shows `count` rows anew, with `firstRow` at the top.
    void refill(qsizetype count, int firstRow = 0);
    /// Shows `count` rows anew and stays where it is scrolled to.
    void refresh(qsizetype count);
    void refresh() { refresh(count_); }

    /// The topmost row in view; -1 without rows.
    int firstRowInView() const;
    /// The cells in view, in row order.
    std::vector<Cell*> cells() const;

private:
    int lineCount() const { return (count_ + columns_ - 1) / columns_; }
    int lineAt(double y) const;
    double scrollPosition() const { return get("contentY").toDouble(); }
    double positionOf(int line) const;

    void setCount(qsizetype count);
    void returnCells(int keepFrom = 0, int keepTo = 0);
    void layOut();
    bool placeCells();
    Cell& cellFor(int row);
    void placeLines(int anchor);
    void followColumns();

    Item content_;
    std::optional<InitOnStart> source_;
    std::map<int, Cell*> cells_;
    int count_ = 0;
    int columns_ = 1;
    std::vector<double> heights_; ///< Of each line; 0 until one of its cells has been measured.
    std::vector<double> tops_{0}; ///< Of each line and of the end. The first need not be 0: see `placeLines`.
    double usualHeight_ = 100;
    std::optional<int> wantedRow_; ///< Kept at the top until the user scrolls.
    bool layingOut_ = false;
};

} // namespace tavo::ui
