/*
 * Drives a list that recycles its cells through refills, drags, refreshes and taps, and checks
 * which row each cell shows and where it stands. The cells report back through the pointer that
 * setCells passes to their constructors: one kind counts how often it is made, the other notes
 * tapped rows. That count lets the tests tell a reused cell from a new one. The fixture chooses
 * the counting kind, and a test that needs the other calls setCells again before its first refill.
 */
#include "driver/finger.h"
#include "platform/format.h"
#include "stage.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace tavo::test {
namespace {

/// Every third row is twice as high. A row's mark comes late.
class Row : public ui::Cell {
public:
    Row(const ui::Item& parent, int* made) : Cell(build(parent, "Label {}")) { ++*made; }

private:
    // Runs again on the same cell whenever it takes another row, so it has to overwrite all that
    // the former row left, the name included. The delayed mark belongs to the binding: a cell that
    // moves on within the second must end with the mark of its latest row.
    void ScrollCellIndex(int row) override {
        root().set("text", format("row {0}", row));
        root().set("topPadding", row % 3 == 0 ? 80 : 20);
        root().setName("");
        binding().start([this, row]() -> Task<> {
            co_await delay(1s);
            root().setName(format("late {0}", row));
        });
    }
};

/// Notes the row that it shows when it is tapped.
class TappedRow : public ui::Cell {
public:
    TappedRow(const ui::Item& parent, std::vector<int>* taps) : Cell(build(parent, "Tappable { implicitHeight: 60 }")) {
        ui::Button(root()).onClick([this, taps] { taps->push_back(row()); });
    }

private:
    void ScrollCellIndex(int) override {}
};

class ListTest : public Stage {
protected:
    // The members are initialised before this body runs, so the list exists and the count is 0 by
    // the time the cells get its address.
    ListTest() { list.setCells<Row>(&made); }

    // Relies on cells() going from top to bottom. Each cell must start 12 below the end of the one
    // above: one at y 4 with an implicit height of 40 puts the next at 56.
    void expectTiled() {
        const auto cells = list.cells();
        for (std::size_t i = 1; i < cells.size(); ++i) {
            const ui::Item above = cells[i - 1]->root();
            EXPECT_NEAR(cells[i]->root().geometry().y(),
                        above.geometry().y() + above.get("implicitHeight").toDouble() + 12, 0.1);
        }
    }

    int made = 0;
    ui::List list = build("List { objectName: 'list'; anchors.fill: parent; emptyText: 'nothing' }");
};

TEST_F(ListTest, RecyclesCellsOfDifferingHeightInBothDirections) {
    list.refill(5000, 2500);
    EXPECT_GT(list.cells().back()->row(), 2505);
    EXPECT_NEAR(user.place("row 2500").top(), 4, 0.1);
    // The drags add up to 400 downwards, which leaves rows before 2500 in view. The last one turns
    // back, so that cells are recycled at both ends.
    for (const double by : {400.0, 400.0, -400.0}) {
        user.drag("list", {0, by});
        expectTiled();
    }
    EXPECT_LT(list.firstRowInView(), 2500);
    EXPECT_LT(made, 20);

    // Longer than the second that a mark takes, so the marks of the latest rows have arrived.
    pass(2s);
    for (const ui::Cell* cell : list.cells())
        EXPECT_EQ(cell->root().name(), format("late {0}", cell->row()));
}

TEST_F(ListTest, ReachesBothEndsAndShowsItsEmptyState) {
    list.refill(200, 199);
    EXPECT_EQ(list.cells().back()->row(), 199);
    // The last row cannot come to the top of the window, which is 844 high: the list stops with it
    // near the bottom.
    EXPECT_GT(user.place("row 199").top(), 700);

    user.scrollTo("list", "row 0");
    user.settle();
    EXPECT_NEAR(user.place("row 0").top(), 4, 0.1);

    list.refill(200, 100);
    // Only 3 rows remain while the list stands at row 100, so it has to go back to where rows
    // exist.
    list.refresh(3);
    EXPECT_TRUE(user.sees("row 0"));
    list.refresh(0);
    EXPECT_EQ(user.texts(), QStringList{"nothing"});
}

// Hiding a card and showing it again cost as much as binding it: a refill hides only the cells that no row takes back.
TEST_F(ListTest, ARefillHidesOnlyTheCellsThatNoRowTakesBack) {
    list.refill(5);
    std::vector<QQuickItem*> cells;
    std::vector<std::unique_ptr<QSignalSpy>> shown;
    for (const ui::Cell* cell : list.cells()) {
        cells.push_back(cell->root().quickItem());
        shown.push_back(std::make_unique<QSignalSpy>(cells.back(), &QQuickItem::visibleChanged));
    }
    ASSERT_EQ(cells.size(), 5U);
    const auto visible = [&] { return std::ranges::count_if(cells, &QQuickItem::isVisible); };
    // Counts the changes of visibility since the last call, as it clears each spy that it reads.
    const auto turns = [&] {
        qsizetype count = 0;
        for (const auto& spy : shown) {
            count += spy->size();
            spy->clear();
        }
        return count;
    };

    list.refill(5);
    EXPECT_EQ(turns(), 0);
    list.refill(2);
    EXPECT_EQ(turns(), 3);
    EXPECT_EQ(visible(), 2);
    EXPECT_EQ(user.texts(), QStringList({"row 0", "row 1"}));
    // Two of the three hidden cells come back, so two changes and still no sixth cell.
    list.refresh(4);
    EXPECT_EQ(turns(), 2);
    EXPECT_EQ(visible(), 4);
    EXPECT_EQ(made, 5);
}

// The cell under a finger that rests as the list fills anew may show another row now: lifting the finger taps nothing,
// and no row looks pressed.
TEST_F(ListTest, AFingerOnARowThatTheListFillsAnewTapsNothing) {
    std::vector<int> taps;
    list.setCells<TappedRow>(&taps);
    list.refill(5);
    const auto cells = list.cells();
    const ui::Cell* second = *std::ranges::find(cells, 1, &ui::Cell::row);
    // The place is taken once, in the scene, so that the later press and release meet whatever
    // cell stands there after the refill.
    const QRectF place = second->root().quickItem()->mapRectToScene(QRectF(0, 0, 100, 60));
    finger::tap(place.center());
    EXPECT_THAT(taps, testing::ElementsAre(1));
    finger::press(place.center());
    list.refill(5);
    for (const ui::Cell* cell : list.cells())
        EXPECT_FALSE(cell->root().get("down").toBool()) << "row " << cell->row();
    finger::release(place.center());
    EXPECT_THAT(taps, testing::ElementsAre(1));
}

TEST_F(ListTest, BecomesAGrid) {
    list.refill(7);
    // Seven rows in three columns make lines of 3, 3 and 1: row 2 ends the first line and row 6
    // starts the third.
    list.set("columns", 3);
    EXPECT_EQ(user.place("row 2").top(), user.place("row 0").top());
    EXPECT_EQ(user.place("row 6").left(), user.place("row 0").left());
    EXPECT_EQ(list.cells().size(), 7U);
}

} // namespace
} // namespace tavo::test
