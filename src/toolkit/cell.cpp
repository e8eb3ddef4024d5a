#include "toolkit/cell.h"

namespace tavo::ui {

void Cell::rebind() {
    binding_.reset();
    if (row_ >= 0)
        runLogged([this] { ScrollCellIndex(row_); });
}

Cell& InitOnStart::GetObject() {
    if (pool_.empty())
        return factory_(parent_);
    Cell& cell = *pool_.back();
    pool_.pop_back();
    cell.root().show();
    return cell;
}

void InitOnStart::ReturnObject(Cell& cell) {
    ProvideData(cell, -1);
    cell.root().hide();
    pool_.push_back(&cell);
}

void InitOnStart::ProvideData(Cell& cell, int row) {
    cell.row_ = row;
    cell.rebind();
}

void InitOnStart::drain() {
    for (Cell* cell : std::exchange(pool_, {}))
        cell->destroy();
}

} // namespace tavo::ui
