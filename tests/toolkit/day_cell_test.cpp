#include "stage.h"
#include "toolkit/day_face.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>

namespace tavo::test {
namespace {

using DayCellTest = Stage;

struct Look {
    bool plate;
    QColor plateColour, ink;
    double numberY;
    bool badge;
    double badgeX, badgeWidth;
    QColor countInk;

    bool operator==(const Look&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Look& look) {
    return out << look.plate << ' ' << qPrintable(look.plateColour.name()) << ' ' << qPrintable(look.ink.name()) << ' '
               << look.numberY << ' ' << look.badge << ' ' << look.badgeX << ' ' << look.badgeWidth << ' '
               << qPrintable(look.countInk.name());
}

// A cell of 56 by 60 shows its plate for the selected day, today and a press, in that order of precedence, and its
// badge over the plate's corner, wider for three digits, with the count in ink on a light badge and in white on
// a strong one.
TEST_F(DayCellTest, ShowsItsStateAndCountAsTheGridDrawsThem) {
    const ui::Item theme = build("Item { property color accent: Theme.accent; property color well: Theme.well;"
                                 "property color tint: Theme.tint; property color card: Theme.card;"
                                 "property color ink: Theme.ink }");
    const auto colour = [&](const char* name) { return theme.get(name).value<QColor>(); };
    const QColor ink = colour("ink"), card = colour("card");
    const struct {
        const char* properties;
        Look look;
    } cases[] = {
        {"", {false, colour("tint"), ink, 18, false, 39, 17, ink}},
        {"today: true; subtitle: '初一'", {true, colour("tint"), ink, 9.5, false, 39, 17, ink}},
        {"selected: true; today: true", {true, colour("accent"), card, 18, false, 39, 17, ink}},
        {"down: true", {true, colour("well"), ink, 18, false, 39, 17, ink}},
        {"orders: 3; badgeColor: '#00FF00'", {false, colour("tint"), ink, 18, true, 39, 17, ink}},
        {"orders: 120; badgeColor: '#FF0000'", {false, colour("tint"), ink, 18, true, 32, 24, card}},
    };
    for (const auto& [properties, look] : cases) {
        const ui::Item cell = build(
            QByteArray("import Tavo.Native\nDayCellItem { width: 56; height: 60; title: '15'; ") + properties + " }");
        const auto* plate = cell.quickItem()->childItems().at(0);
        const ui::Item number = cell.child("Text"), lunar = cell.child("农历"), badge = cell.child("单量");
        const auto* count = badge.quickItem()->childItems().at(0);
        const Look shown{
            plate->isVisible(),    plate->property("color").value<QColor>(), number.get("color").value<QColor>(),
            number.geometry().y(), badge.quickItem()->isVisible(),           badge.geometry().x(),
            badge.width(),         count->property("color").value<QColor>()};
        EXPECT_EQ(shown, look) << properties;
        EXPECT_EQ(lunar.geometry().y(), number.geometry().y() + 23) << properties;
        EXPECT_EQ(lunar.get("color"), number.get("color")) << properties;
        EXPECT_EQ(QRectF(plate->position(), plate->size()), QRectF(3, 2, 50, 56)) << properties;
    }
}

// The grid places a cell by its place, row by row, also when its size comes later; a reader hears a day by its date
// and a month by its title, and follows both.
TEST_F(DayCellTest, StandsAtItsPlaceAndIsHeardByItsDate) {
    const ui::Item cell = build("import Tavo.Native\nDayCellItem { objectName: '2024-05-09'; place: 9; title: '9' }");
    cell.set("width", 50);
    cell.set("height", 60);
    EXPECT_EQ(cell.geometry().topLeft(), QPointF(100, 60));
    cell.set("columns", 4);
    EXPECT_EQ(cell.geometry().topLeft(), QPointF(50, 120));

    QAccessible::setActive(true);
    const auto name = [&] { return QAccessible::queryAccessibleInterface(cell.quickItem())->text(QAccessible::Name); };
    EXPECT_EQ(name(), "2024-05-09");
    cell.setName("2024-05-10");
    EXPECT_EQ(name(), "2024-05-10");
    cell.setName("");
    cell.set("title", "5月");
    EXPECT_EQ(name(), "5月");
    QAccessible::setActive(false);
}

// Turning a month hands texts and badges round the cells: a cell shows what it is to show, each part in its own
// cell's colours, owned by it and in the painting order that its parts had; only a text that no cell showed before is
// laid out anew.
TEST_F(DayCellTest, HandsTextsAndBadgesRoundAndLaysOutOnlyNewOnes) {
    const QColor ink("#26211F"), faint("#B0A8A4"), green("#1F8A5B"), red("#D03030");
    const auto face = [](int place, const char* title, const char* subtitle, QColor ink, int orders, QColor badge) {
        return ui::DayFace{.place = place,
                           .title = title,
                           .subtitle = subtitle,
                           .ink = ink,
                           .orders = orders,
                           .ordersText = orders > 0 ? QString::number(orders) : QString(),
                           .badgeColor = badge};
    };
    const ui::DayFace before[] = {face(0, "1", "初一", ink, 0, green), face(1, "2", "初二", ink, 2, green),
                                  face(2, "3", "立春", ink, 0, green), face(3, "4", "初四", ink, 5, red)};
    const ui::DayFace after[] = {face(0, "2", "初四", ink, 5, red), face(1, "3", "初一", ink, 0, green),
                                 face(2, "1", "初二", faint, 2, green), face(3, "9", "雨水", ink, 0, green)};
    std::vector<QQuickItem*> cells;
    std::vector<std::unique_ptr<QSignalSpy>> texts;
    for (const ui::DayFace& shown : before) {
        QQuickItem* cell = build("import Tavo.Native\nDayCellItem { width: 56; height: 60 }").quickItem();
        ui::showDay(cell, shown);
        cells.push_back(cell);
        for (auto* text : cell->findChildren<QQuickItem*>()) {
            if (text->inherits("QQuickText"))
                texts.push_back(std::make_unique<QSignalSpy>(text, SIGNAL(textChanged(QString))));
        }
    }
    cells[1]->setProperty("selected", true);

    ui::handRound(cells, after);
    for (std::size_t place = 0; place < cells.size(); ++place)
        ui::showDay(cells[place], after[place]);

    qsizetype laidOut = 0;
    for (const auto& spy : texts)
        laidOut += spy->size();
    EXPECT_EQ(laidOut, 2); // "9" and "雨水"
    for (std::size_t place = 0; place < cells.size(); ++place) {
        QQuickItem* cell = cells[place];
        const ui::DayFace& shown = after[place];
        const ui::Item item(cell, nullptr);
        const ui::Item number = item.child("Text"), lunar = item.child("农历"), badge = item.child("单量");
        EXPECT_EQ(number.get("text").toString(), shown.title) << place;
        EXPECT_EQ(lunar.get("text").toString(), shown.subtitle) << place;
        EXPECT_EQ(badge.quickItem()->isVisible(), shown.orders > 0) << place;
        EXPECT_EQ(badge.quickItem()->childItems().at(0)->property("text").toString(), shown.ordersText) << place;
        EXPECT_EQ(badge.get("color").value<QColor>(), shown.badgeColor) << place;
        const QColor numberInk = place == 1 ? QColor(Qt::white) : shown.ink;
        EXPECT_EQ(number.get("color").value<QColor>(), numberInk) << place;
        EXPECT_EQ(lunar.get("color").value<QColor>(), numberInk) << place;
        EXPECT_EQ(lunar.geometry().y(), number.geometry().y() + 23) << place;
        QStringList order;
        for (const QQuickItem* part : cell->childItems()) {
            order << part->objectName();
            EXPECT_EQ(part->parent(), cell) << place;
        }
        EXPECT_EQ(order, QStringList({"", "Text", "农历", "单量"})) << place;
    }

    // Each cell deletes what it holds now, and only that.
    delete cells[0];
    EXPECT_EQ(cells[1]->property("title").toString(), "3");
    EXPECT_EQ(cells[2]->property("subtitle").toString(), "初二");
    EXPECT_EQ(cells[2]->property("ordersText").toString(), "2");
}

} // namespace
} // namespace tavo::test
