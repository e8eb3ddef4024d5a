// The cells of a recycling list, and the pool that they come from.
#pragma once

#include "toolkit/component.h"

namespace tavo::ui {

/// A cell is made once, with whatever its page hands it, and then shows one row after another. It is as high as its
/// template's `implicitHeight`; the list sets its width.
class Cell : public Component {
public:
    /// The row that the cell shows; -1 while it rests in the pool.
    int row() const { return row_; }

    /// Shows the row anew, as if it had just scrolled into view.
    void rebind();

protected:
    using Component::Component;

    /// Shows a row. Nothing of the former one may remain.
    virtual void ScrollCellIndex(int row) = 0;

    /// Ends when the cell leaves its row, so that a late picture never lands on another.
    Lifetime& binding() { return binding_; }

    void onDestroy() override { binding_.end(); }

private:
    friend class InitOnStart;

    Lifetime binding_;
    int row_ = -1;
};

class InitOnStart {
public:
    using Factory = std::function<Cell&(const Item& parent)>;

    InitOnStart(Item parent, Factory factory) : parent_(std::move(parent)), factory_(std::move(factory)) {}

    Cell& GetObject();
    void ReturnObject(Cell& cell);
    static void ProvideData(Cell& cell, int row);

    /// Destroys the cells that rest in the pool.
    void drain();

private:
    Item parent_;
    Factory factory_;
    std::vector<Cell*> pool_;
};

} // namespace tavo::ui
