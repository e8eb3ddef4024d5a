/*
 * Turns a row count and a factory into cells that are reused as the list scrolls. Scrolling,
 * resizing, new rows and a cell's changed height all end in `layOut`, which repeats `placeCells`
 * until the heights in view agree with `tops_`. Cells are taken from `source_` and given back as
 * their rows leave the view, so a `Cell*` belongs to a row only while `cells_` holds it. Lines not
 * measured yet are placed by a guessed height and corrected when they come into view. `layingOut_`
 * keeps signals raised by that work from starting it again.
 */
#include "toolkit/list.h"

#include <QQuickItem>
#include <QScopedValueRollback>

namespace tavo::ui {

List::List(const Item& item) : Scroll(item), content_(get("contentItem").value<QQuickItem*>(), owner()) {
    columns_ = std::max(get("columns").toInt(), 1);
    on("columnsChanged", [this] { followColumns(); });
    on("movementStarted", [this] {
        wantedRow_.reset();
        stopAnimation("contentY");
    });
    on("contentYChanged", [this] {
        // Scroll changes made during a layout keep the wanted row; other ones give it up, so later
        // layouts leave the position alone.
        if (!layingOut_)
            wantedRow_.reset();
        layOut();
    });
    for (const char* signal : {"widthChanged", "heightChanged", "sidePaddingChanged"})
        on(signal, [this] { layOut(); });
}

void List::setCells(InitOnStart::Factory factory) {
    if (source_) {
        returnCells();
        source_->drain();
    }
    source_.emplace(content_, [this, factory = std::move(factory)](const Item& parent) -> Cell& {
        Cell& cell = factory(parent);
        cell.root().on("implicitHeightChanged", [this] { layOut(); });
        return cell;
    });
    layOut();
}

void List::refill(qsizetype count, int firstRow) {
    {
        // Signals raised meanwhile find `layingOut_` set, so they neither lay out half-updated
        // rows nor drop the wanted row. The block ends before `layOut`, which would otherwise
        // return at once.
        const QScopedValueRollback quiet(layingOut_, true);
        stopAnimation("contentY");
        call("cancelFlick");
        heights_.clear();
        setCount(count);
        wantedRow_ = firstRow;
    }
    layOut();
}

void List::refresh(qsizetype count) {
    {
        const QScopedValueRollback quiet(layingOut_, true);
        setCount(count);
    }
    layOut();
}

int List::firstRowInView() const {
    return count_ == 0 ? -1 : lineAt(scrollPosition()) * columns_;
}

std::vector<Cell*> List::cells() const {
    std::vector<Cell*> result;
    for (const auto& [row, cell] : cells_)
        result.push_back(cell);
    return result;
}

int List::lineAt(double y) const {
    const auto after = std::ranges::upper_bound(tops_, y) - tops_.begin();
    return std::clamp(static_cast<int>(after) - 1, 0, std::max(lineCount() - 1, 0));
}

double List::positionOf(int line) const {
    const double padding = get("topPadding").toDouble();
    const double last = get("contentHeight").toDouble() + get("bottomMargin").toDouble() - height();
    const double wanted = tops_[std::clamp(line, 0, std::max(lineCount() - 1, 0))] - padding;
    // The outer maximum wins when the content is shorter than the view: 300 in a view of 800 makes
    // `last` -500 without a margin, and the list still rests at its top.
    return std::max(std::min(wanted, last), tops_.front() - padding);
}

void List::setCount(qsizetype count) {
    returnCells();
    count_ = static_cast<int>(count);
    heights_.resize(lineCount());
    set("count", count_);
    placeLines(0);
}

void List::followColumns() {
    // Read before `columns_` changes, because the first row in view is worked out from the old
    // number of columns.
    const int row = wantedRow_.value_or(firstRowInView());
    columns_ = std::max(get("columns").toInt(), 1);
    if (count_ > 0)
        refill(count_, row);
}

void List::returnCells(int keepFrom, int keepTo) {
    std::erase_if(cells_, [&](const auto& entry) {
        const bool leaves = entry.first < keepFrom || entry.first >= keepTo;
        if (leaves)
            source_->ReturnObject(*entry.second);
        return leaves;
    });
}

/// The cells that no row took back are hidden at the end, by the outermost call: `refill` and `refresh` end with one.
void List::layOut() {
    if (layingOut_ || !source_)
        return;
    if (width() > 0 && height() > 0) {
        const QScopedValueRollback busy(layingOut_, true);
        // Measuring a line moves those after it, which may bring others into view.
        for (int pass = 0; pass < 50; ++pass) {
            // Set again on each pass, since measuring a line may have moved the wanted one.
            if (wantedRow_)
                set("contentY", positionOf(*wantedRow_ / columns_));
            if (!placeCells())
                break;
        }
    }
    source_->hideReturned();
}

/// Gives every row in view its cell. Returns whether a line turned out to have another height than was thought.
bool List::placeCells() {
    const double top = scrollPosition();
    const int first = lineAt(top), last = lineAt(top + height());
    // The first line that already had cells and is still in view holds still, so what the user
    // sees does not jump when a line above it is measured.
    const int anchor = cells_.empty() ? first : std::clamp(cells_.begin()->first / columns_, first, last);
    returnCells(first * columns_, std::min((last + 1) * columns_, count_));

    const double gap = get("spacing").toDouble(), side = get("sidePadding").toDouble();
    const double cellWidth = (width() - 2 * side - gap * (columns_ - 1)) / columns_;
    bool remeasured = false;
    for (int line = first; line <= last && line < lineCount(); ++line) {
        double lineHeight = 1;
        for (int row = line * columns_; row < std::min((line + 1) * columns_, count_); ++row) {
            QQuickItem& cell = *cellFor(row).root().quickItem();
            cell.setWidth(cellWidth);
            cell.setPosition({side + (row % columns_) * (cellWidth + gap), tops_[line]});
            lineHeight = std::max(lineHeight, cell.implicitHeight());
        }
        // A line's step includes the gap: tops 0 and 110 with a gap of 10 stand for a height of
        // 100, so a measured 120 is a wrong guess. The loop then stops, as the tops of the lines
        // after it no longer hold.
        const bool guessedWrong = std::abs(tops_[line + 1] - tops_[line] - gap - lineHeight) > 0.01;
        usualHeight_ = heights_[line] = lineHeight;
        if (guessedWrong) {
            remeasured = true;
            break;
        }
    }
    if (remeasured)
        placeLines(anchor);
    return remeasured;
}

Cell& List::cellFor(int row) {
    if (const auto found = cells_.find(row); found != cells_.end())
        return *found->second;
    Cell& cell = source_->GetObject(); // NOLINT(bugprone-unchecked-optional-access): `layOut` requires a source.
    cells_[row] = &cell;
    InitOnStart::ProvideData(cell, row);
    return cell;
}

/// The anchor line stays where it is, and the start of the content moves instead: setting the scroll position to make
/// up for a line above would stop a fling.
void List::placeLines(int anchor) {
    const double gap = get("spacing").toDouble();
    const double anchorTop = tops_[anchor];
    tops_.assign(heights_.size() + 1, 0);
    for (std::size_t line = 0; line < heights_.size(); ++line)
        tops_[line + 1] = tops_[line] + (heights_[line] > 0 ? heights_[line] : usualHeight_) + gap;
    const double shift = anchorTop - tops_[anchor];
    for (double& top : tops_)
        top += shift;
    set("start", tops_.front());
    set("contentHeight", std::max(tops_.back() - gap, 0.0));
}

} // namespace tavo::ui
