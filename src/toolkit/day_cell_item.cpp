#include "toolkit/day_cell_item.h"

#include "toolkit/theme_values.h"

#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktext_p.h>

namespace tavo::ui {
namespace {

constexpr double plateWidth = 60, plateInset = 2, plateRadius = 12;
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

} // namespace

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
    if (newGeometry.size() == oldGeometry.size())
        return;
    moveToPlace();
    layOut();
}

#if QT_CONFIG(accessibility)
void DayCellItem::accessibilityActiveChanged(bool active) {
    QQuickAbstractButton::accessibilityActiveChanged(active);
    if (!active || std::exchange(namesFollowed_, true))
        return;
    nameForReaders();
    connect(this, &QObject::objectNameChanged, this, &DayCellItem::nameForReaders);
}
#endif

void DayCellItem::moveToPlace() {
    setPosition({place_ % columns_ * width(), place_ / columns_ * height()});
}

void DayCellItem::layOut() {
    const double w = width(), h = height();
    const double plate = std::min(w - 6, plateWidth);
    plate_->setX((w - plate) / 2);
    plate_->setSize({plate, h - 2 * plateInset});
    number_->setWidth(w);
    number_->setY((h - (lunar_->implicitWidth() > 0 ? withSubtitleHeight : numberHeight)) / 2);
    lunar_->setWidth(w);
    lunar_->setY(number_->y() + subtitleOffset);
    const double badge = orders_ > 99 ? 24 : badgeHeight;
    badge_->setWidth(badge);
    badge_->setX(plate_->x() + plate - badge + badgeOverhang);
    count_->setWidth(badge);
}

void DayCellItem::paint() {
    const ThemeValues& theme = themeValues();
    plate_->setVisible(selected_ || today_ || isDown());
    plate_->setColor(selected_ ? theme.accent : isDown() ? theme.well : theme.tint);
    const QColor ink = selected_ ? theme.card : ink_;
    number_->setColor(ink);
    lunar_->setColor(ink);
    count_->setColor(badge_->color().greenF() > 0.8 ? theme.ink : theme.card);
}

/// A day is named by its date; a month or a year has no name but its title.
void DayCellItem::nameForReaders() {
#if QT_CONFIG(accessibility)
    auto* readers =
        qobject_cast<QQuickAccessibleAttached*>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this, false));
    if (readers && !readers->wasNameExplicitlySet())
        readers->setNameImplicitly(objectName().isEmpty() ? number_->text() : objectName());
#endif
}

} // namespace tavo::ui
