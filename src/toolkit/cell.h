// The cells of a recycling list, and the pool that they come from.
#pragma once

#include "toolkit/component.h"

namespace tavo::ui {

namespace detail {
/// Whether the object is a cell's that waits for the next page, and must outlive its own.
bool waitsForTheNextPage(const QQuickItem* item);
} // namespace detail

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

    /// For a template that many pages list a screenful of: when the cell's page ends, its object waits off the screen,
    /// with what it showed, for the next cell of the template, which is spared making it. Its `ScrollCellIndex` sets
    /// all that a row shows, as it must anyway, and its constructor makes nothing within the object.
    struct KeptAfterItsPage {
        bool kept = true;
    };
    Cell(const Item& parent, const QString& templatePath, KeptAfterItsPage keep);

    /// Shows a row. Nothing of the former one may remain.
    virtual void ScrollCellIndex(int row) = 0;

    /// Ends when the cell leaves its row, so that a late picture never lands on another.
    Lifetime& binding() { return binding_; }

    void onDestroy() override;

private:
    friend class InitOnStart;

    Lifetime binding_;
    int row_ = -1;
    QString keptAs_; ///< The template, for a cell whose object waits for the next page.
};

class InitOnStart {
public:
    using Factory = std::function<Cell&(const Item& parent)>;

    InitOnStart(Item parent, Factory factory) : parent_(std::move(parent)), factory_(std::move(factory)) {}

    /// The cell returned last, if any.
    Cell& GetObject();
    /// Ends the cell's binding. It stays shown until `hideReturned`, since a list that lays its rows out anew takes
    /// most of its cells back at once, and hiding and showing a card again cost as much as binding it.
    void ReturnObject(Cell& cell);
    /// Hides the returned cells that nobody took back. Call it before the turn of the event loop ends.
    void hideReturned();
    static void ProvideData(Cell& cell, int row);

    /// Destroys the cells that rest in the pool.
    void drain();

private:
    Item parent_;
    Factory factory_;
    std::vector<Cell*> pool_;
    std::size_t hidden_ = 0; ///< Those at the start of the pool. The others are still shown.
};

} // namespace tavo::ui
