#include "stage.h"

#include <QAccessible>
#include <QQuickItem>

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

} // namespace
} // namespace tavo::test
