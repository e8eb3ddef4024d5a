/*
 * Shows one cell of a calendar's grid with plain items, and lets the cells of a grid swap those
 * items instead of setting texts anew. `ui::handRound` comes first: `ringsFor` matches what cells
 * show with what others want, and `rotate` moves titles, subtitles and badges in three separate
 * rounds. `showDay` then sets what still differs, through setters that return early on an equal
 * value. Changes end in shared steps: `moveToPlace` for the cell's position, `layOut` for its
 * parts' geometry, `paint` for their colours. Texts and the badge's colour are stored in the items
 * and travel with them, while ink, selection and today stay with the cell.
 */
#include "toolkit/day_cell_item.h"

#include "toolkit/theme_values.h"

#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktext_p.h>

#include <algorithm>
#include <vector>

namespace tavo::ui {
namespace {

constexpr double plateWidth = 60, plateInset = 2, plateRadius = 12;
// The number alone counts as 24 high. With a subtitle the two form a block of 41, in which the
// subtitle starts 23 below the number's top.
constexpr double numberHeight = 24, withSubtitleHeight = 41, subtitleOffset = 23;
constexpr double badgeHeight = 17, badgeOverhang = 3;

QQuickText* makeText(QQuickItem* parent, const char* name, int pixelSize) {
    auto* text = new QQuickText(parent);
    text->setObjectName(name);
    text->setEnabled(false);
    text->setTextFormat(QQuickText::PlainText);
    text->setHAlign(QQuickText::AlignHCenter);
    QFont font = text->font();
    font.setFamily(themeValues().family);
    font.setPixelSize(pixelSize);
    text->setFont(font);
    return text;
}

/// Links each cell that is to show another key than it shows to a cell that shows that key and is to show another, and
/// gives the rings that hand the parts round: a ring's cell takes the part of the next one, and the last takes the
/// first's. A ring that ends in a cell that found none is a chain, whose first part nobody wanted.
template <typename Key>
std::vector<std::vector<int>> ringsFor(const std::vector<Key>& shown, const std::vector<Key>& wanted) {
    const int count = static_cast<int>(shown.size());
    std::vector<std::pair<Key, int>> offered;
    for (int cell = 0; cell < count; ++cell) {
        // A cell that already shows its key neither offers nor takes, so it keeps its part even if
        // another cell wants the same.
        if (shown[cell] != wanted[cell])
            offered.emplace_back(shown[cell], cell);
    }
    if (offered.empty())
        return {};
    const auto key = &std::pair<Key, int>::first;
    // Sorted for the binary search below, so a key needs an order as well as equality.
    std::ranges::sort(offered, {}, key);
    std::vector<int> from(count, -1);
    std::vector<bool> given(count, false);
    for (int cell = 0; cell < count; ++cell) {
        if (shown[cell] == wanted[cell])
            continue;
        const auto found = std::ranges::lower_bound(offered, wanted[cell], {}, key);
        if (found == offered.end() || found->first != wanted[cell])
            continue;
        from[cell] = found->second;
        given[found->second] = true;
        // Each part can be given once. When several cells want the same key, the next one finds
        // another equal offer or none.
        offered.erase(found);
    }
    std::vector<std::vector<int>> rings;
    std::vector<bool> placed(count, false);
    const auto follow = [&](int start) {
        std::vector<int>& ring = rings.emplace_back();
        for (int cell = start; cell >= 0 && !placed[cell]; cell = from[cell]) {
            ring.push_back(cell);
            placed[cell] = true;
        }
    };
    // Chains go first, each from the cell whose own part nobody takes. Cells that show A, B, C and
    // want B, C, D have `from` 1, 2, -1 and give the ring 0, 1, 2; the last cell is left with A
    // until `showDay` sets D. Started at cell 1, the chain would split, and cell 0 would stand
    // alone in a ring that `rotate` skips.
    for (int cell = 0; cell < count; ++cell) {
        if (from[cell] >= 0 && !given[cell])
            follow(cell);
    }
    // What is still unplaced and has a source lies on closed rings, so any cell can start one: A,
    // B wanting B, A have `from` 1, 0 and give the ring 0, 1.
    for (int cell = 0; cell < count; ++cell) {
        if (from[cell] >= 0 && !placed[cell])
            follow(cell);
    }
    return rings;
}

} // namespace

void handRound(std::span<QQuickItem* const> cells, std::span<const DayFace> faces) {
    std::vector<DayCellItem*> days;
    days.reserve(cells.size());
    for (QQuickItem* cell : cells) {
        // The cast gives null for any other item, and this return comes before a single cell has
        // changed.
        if (!days.emplace_back(qobject_cast<DayCellItem*>(cell)))
            return;
    }
    DayCellItem::handRound(days, faces);
}

void showDay(QQuickItem* cell, const DayFace& face) {
    if (auto* day = qobject_cast<DayCellItem*>(cell))
        day->show(face);
}

void DayCellItem::show(const DayFace& face) {
    setPlace(face.place);
    setTitle(face.title);
    setSubtitle(face.subtitle);
    setInk(face.ink);
    setToday(face.today);
    setOrders(face.orders);
    setOrdersText(face.ordersText);
    setBadgeColor(face.badgeColor);
}

// `faces[i]` is what `cells[i]` is to show, so there must be at least as many faces as cells. A
// cell may take its title from one cell and its subtitle from another.
void DayCellItem::handRound(std::span<DayCellItem* const> cells, std::span<const DayFace> faces) {
    if (cells.empty())
        return;
    // Each cell that takes a part is laid out and painted once, after all three parts have gone round.
    std::vector<bool> took(cells.size(), false);
    std::vector<DayCellItem*> ring;
    const auto hand = [&](Part part, auto shownOf, auto wantedOf) {
        using Key = decltype(shownOf(*cells.front()));
        std::vector<Key> shown, wanted;
        shown.reserve(cells.size());
        wanted.reserve(cells.size());
        for (std::size_t index = 0; index < cells.size(); ++index) {
            shown.push_back(shownOf(*cells[index]));
            wanted.push_back(wantedOf(faces[index]));
        }
        for (const std::vector<int>& places : ringsFor(shown, wanted)) {
            ring.clear();
            for (const int place : places) {
                ring.push_back(cells[place]);
                took[place] = true;
            }
            rotate(part, ring);
        }
    };
    hand(
        Part::Title, [](const DayCellItem& cell) { return cell.title(); },
        [](const DayFace& face) { return face.title; });
    hand(
        Part::Subtitle, [](const DayCellItem& cell) { return cell.subtitle(); },
        [](const DayFace& face) { return face.subtitle; });
    // The badge moves as a whole, so its three values form one key. The colour goes in as its
    // `rgba()` number because `QColor` has no order to sort by.
    hand(
        Part::Badge,
        [](const DayCellItem& cell) { return std::tuple(cell.orders(), cell.ordersText(), cell.badgeColor().rgba()); },
        [](const DayFace& face) { return std::tuple(face.orders, face.ordersText, face.badgeColor.rgba()); });
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (took[index]) {
            cells[index]->layOut();
            cells[index]->paint();
        }
    }
}

void DayCellItem::rotate(Part part, std::span<DayCellItem* const> ring) {
    if (ring.size() < 2)
        return;
    // Kept aside because the first `adopt` overwrites the front cell's pointers, and the last cell
    // still needs them.
    const Held first = ring.front()->held(part);
    for (std::size_t index = 0; index + 1 < ring.size(); ++index)
        ring[index]->adopt(part, ring[index + 1]->held(part));
    ring.back()->adopt(part, first);
}

DayCellItem::Held DayCellItem::held(Part part) const {
    switch (part) {
    case Part::Title: return {number_, nullptr, 0};
    case Part::Subtitle: return {lunar_, nullptr, 0};
    case Part::Badge: break;
    }
    return {badge_, count_, orders_};
}

/// The part keeps its place in the painting order: plate, number, lunar day, badge. The caller lays the cell out.
void DayCellItem::adopt(Part part, const Held& held) {
    // Both parents change: the first decides where the part is drawn, the second which cell
    // deletes it. With the old owner kept, that cell's destruction would take the part from this
    // one.
    held.item->setParentItem(this);
    held.item->setParent(this);
    switch (part) {
    case Part::Title:
        number_ = static_cast<QQuickText*>(held.item);
        number_->stackBefore(lunar_);
        if (namesFollowed_)
            nameForReaders();
        Q_EMIT titleChanged();
        break;
    case Part::Subtitle:
        lunar_ = static_cast<QQuickText*>(held.item);
        lunar_->stackBefore(badge_);
        Q_EMIT subtitleChanged();
        break;
    case Part::Badge:
        badge_ = static_cast<QQuickRectangle*>(held.item);
        // The count is a child of the badge and moves with it, as does the badge's visibility, so
        // only the pointer and the number are updated here.
        count_ = held.count;
        orders_ = held.orders;
        Q_EMIT ordersChanged();
        Q_EMIT badgeColorChanged();
        Q_EMIT ordersTextChanged();
        break;
    }
}

// The fields' order in the class matters: the parts are painted in the order they are made, and
// `badge_` must exist before `count_` is made inside it. Since parts change cells, whatever
// `layOut` and `paint` do not set, such as fonts and radii, must be the same in every cell.
DayCellItem::DayCellItem(QQuickItem* parent)
    : QQuickAbstractButton(parent),
      plate_(new QQuickRectangle(this)),
      number_(makeText(this, "Text", 17)),
      lunar_(makeText(this, "农历", 10)),
      badge_(new QQuickRectangle(this)),
      count_(makeText(badge_, "", 10)),
      ink_(themeValues().ink) {
    setFocusPolicy(Qt::ClickFocus);
    setHoverEnabled(false);
    setLocale(QLocale());
    plate_->setEnabled(false);
    plate_->setRadius(plateRadius);
    plate_->setY(plateInset);
    badge_->setObjectName("单量");
    badge_->setEnabled(false);
    badge_->setHeight(badgeHeight);
    badge_->setRadius(badgeHeight / 2);
    badge_->border()->setColor(themeValues().card);
    badge_->setVisible(false);
    count_->setY(1);
    connect(this, &QQuickAbstractButton::downChanged, this, &DayCellItem::paint);
    paint();
}

void DayCellItem::setPlace(int place) {
    if (place == place_)
        return;
    place_ = place;
    moveToPlace();
    Q_EMIT placeChanged();
}

void DayCellItem::setColumns(int columns) {
    // `moveToPlace` divides by the columns, so zero must never be stored.
    if (columns == columns_ || columns <= 0)
        return;
    columns_ = columns;
    moveToPlace();
    Q_EMIT columnsChanged();
}

QString DayCellItem::title() const {
    return number_->text();
}

void DayCellItem::setTitle(const QString& title) {
    if (title == number_->text())
        return;
    // No layout is needed: the number spans the cell's width, centred, and its height in the cell
    // depends on the subtitle alone.
    number_->setText(title);
    if (namesFollowed_)
        nameForReaders();
    Q_EMIT titleChanged();
}

QString DayCellItem::subtitle() const {
    return lunar_->text();
}

void DayCellItem::setSubtitle(const QString& subtitle) {
    if (subtitle == lunar_->text())
        return;
    lunar_->setText(subtitle);
    // Gaining or losing a subtitle moves the number up or down.
    layOut();
    Q_EMIT subtitleChanged();
}

void DayCellItem::setInk(const QColor& ink) {
    if (ink == ink_)
        return;
    ink_ = ink;
    paint();
    Q_EMIT inkChanged();
}

void DayCellItem::setSelected(bool selected) {
    if (selected == selected_)
        return;
    selected_ = selected;
    paint();
    Q_EMIT selectedChanged();
}

void DayCellItem::setToday(bool today) {
    if (today == today_)
        return;
    today_ = today;
    paint();
    Q_EMIT todayChanged();
}

void DayCellItem::setOrders(int orders) {
    if (orders == orders_)
        return;
    orders_ = orders;
    badge_->setVisible(orders > 0);
    layOut();
    Q_EMIT ordersChanged();
}

QColor DayCellItem::badgeColor() const {
    return badge_->color();
}

void DayCellItem::setBadgeColor(const QColor& color) {
    if (color == badge_->color())
        return;
    badge_->setColor(color);
    // The count's colour depends on the badge's.
    paint();
    Q_EMIT badgeColorChanged();
}

QString DayCellItem::ordersText() const {
    return count_->text();
}

void DayCellItem::setOrdersText(const QString& text) {
    if (text == count_->text())
        return;
    count_->setText(text);
    Q_EMIT ordersTextChanged();
}

void DayCellItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickAbstractButton::geometryChange(newGeometry, oldGeometry);
    // A move alone, such as `moveToPlace` makes itself, changes nothing inside the cell. A new
    // size changes the position too, as places are counted in cell sizes.
    if (newGeometry.size() == oldGeometry.size())
        return;
    moveToPlace();
    layOut();
}

#if QT_CONFIG(accessibility)
void DayCellItem::accessibilityActiveChanged(bool active) {
    QQuickAbstractButton::accessibilityActiveChanged(active);
    // The flag is set at the first activation and stays set, so the connection below is made once
    // however often readers come and go.
    if (!active || std::exchange(namesFollowed_, true))
        return;
    nameForReaders();
    connect(this, &QObject::objectNameChanged, this, &DayCellItem::nameForReaders);
}
#endif

void DayCellItem::moveToPlace() {
    // The integer division and remainder come before the multiplication: place 9 of 7 columns is
    // column 2, row 1, at twice the width and once the height.
    setPosition({place_ % columns_ * width(), place_ / columns_ * height()});
}

void DayCellItem::layOut() {
    const double w = width(), h = height();
    const double plate = std::min(w - 6, plateWidth);
    plate_->setX((w - plate) / 2);
    plate_->setSize({plate, h - 2 * plateInset});
    number_->setWidth(w);
    // In a cell 56 high, the number stands at 7.5 with a subtitle and at 16 without.
    number_->setY((h - (lunar_->implicitWidth() > 0 ? withSubtitleHeight : numberHeight)) / 2);
    lunar_->setWidth(w);
    lunar_->setY(number_->y() + subtitleOffset);
    const double badge = orders_ > 99 ? 24 : badgeHeight;
    badge_->setWidth(badge);
    // The badge ends 3 beyond the plate. In a cell 50 wide the plate runs from 3 to 47 and a badge
    // of 17 from 33 to 50, just at the cell's edge.
    badge_->setX(plate_->x() + plate - badge + badgeOverhang);
    count_->setWidth(badge);
}

void DayCellItem::paint() {
    const ThemeValues& theme = themeValues();
    plate_->setVisible(selected_ || today_ || isDown());
    // Selection wins over the press, and the press over today.
    plate_->setColor(selected_ ? theme.accent : isDown() ? theme.well : theme.tint);
    const QColor ink = selected_ ? theme.card : ink_;
    number_->setColor(ink);
    lunar_->setColor(ink);
    // Green stands in for lightness: a white badge has 1 and gets `theme.ink`, a pure red one has
    // 0 and gets `theme.card`.
    count_->setColor(badge_->color().greenF() > 0.8 ? theme.ink : theme.card);
}

/// A day is named by its date; a month or a year has no name but its title.
void DayCellItem::nameForReaders() {
#if QT_CONFIG(accessibility)
    // `false` asks for the attached object without creating one, so a cell that has none gets no
    // name here.
    auto* readers =
        qobject_cast<QQuickAccessibleAttached*>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, false));
    // A name set explicitly is kept.
    if (readers && !readers->wasNameExplicitlySet())
        readers->setNameImplicitly(objectName().isEmpty() ? number_->text() : objectName());
#endif
}

} // namespace tavo::ui
