/*
 * Decides when a row places its parts. Changed implicit sizes and a changed row size ask for a
 * polish, which Qt answers with one `updatePolish` before the frame, however many requests came.
 * Until the row is complete the requests are dropped, because `componentComplete` places
 * everything itself. The free functions register the row types and give parts their common look.
 */
#include "share/row_item.h"

#include "share/share_record_row_item.h"
#include "share/storefront_name_row_item.h"
#include "share/visitor_row_item.h"
#include "toolkit/picture_item.h"
#include "toolkit/qml_types.h"
#include "toolkit/tappable_item.h"
#include "toolkit/theme_values.h"

#include <QQmlParserStatus>
#include <QtQuick/private/qquickaccessibleattached_p.h>

#include <cmath>

namespace tavo {

void registerRowItems() {
    static const bool registered = [] {
        ui::registerQmlType<VisitorRowItem>("Tavo.Share", "VisitorRowItem");
        ui::registerQmlType<ShareRecordRowItem>("Tavo.Share", "ShareRecordRowItem");
        ui::registerQmlType<StorefrontNameRowItem>("Tavo.Share", "StorefrontNameRowItem");
        return true;
    }();
    Q_UNUSED(registered);
}

void makeCard(ui::TappableItem& tappable) {
    tappable.setRadius(ui::themeValues().radius);
    tappable.setColor(ui::themeValues().card);
}

void makePicture(ui::ThemedPictureItem& picture, double radius, const QString& glyph) {
    picture.setProperty("radius", radius);
    if (!glyph.isEmpty())
        picture.setProperty("glyph", glyph);
    // The `true` creates the attached object where the picture has none yet.
    auto* readers =
        qobject_cast<QQuickAccessibleAttached*>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(&picture, true));
    readers->setRole(QAccessible::Graphic);
}

// Differs from `std::round` for negative halves: -2.5 gives -2 here, not -3.
double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

RowItem::RowItem(QQuickItem* parent) : QQuickItem(parent) {}

void RowItem::adopt(QQuickItem* part, Size size) {
    parts_.push_back(part);
    if (size == Size::followed)
        follow(part);
}

void RowItem::follow(QQuickItem* part) {
    followed_.emplace_back(part);
    connect(part, &QQuickItem::implicitWidthChanged, this, &RowItem::replace);
    connect(part, &QQuickItem::implicitHeightChanged, this, &RowItem::replace);
}

void RowItem::unfollow(QQuickItem* part) {
    disconnect(part, nullptr, this, nullptr);
    std::erase_if(followed_, [part](const QPointer<QQuickItem>& other) { return !other || other == part; });
}

// The parts go after the row, and tell of their changes as they go.
RowItem::~RowItem() {
    // The parts are still alive here, as child items are deleted only in the base destructors. A
    // size signal sent then would call `replace` on a row already half destroyed.
    for (QQuickItem* part : parts_)
        disconnect(part, nullptr, this, nullptr);
    for (const QPointer<QQuickItem>& part : followed_) {
        if (part)
            disconnect(part, nullptr, this, nullptr);
    }
}

void RowItem::componentComplete() {
    QQuickItem::componentComplete();
    for (QQuickItem* part : parts_)
        ui::completePart(part);
    place();
}

void RowItem::replace() {
    if (isComponentComplete())
        polish();
}

void RowItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move leaves the parts where they are within the row.
    if (newGeometry.size() != oldGeometry.size())
        replace();
}

void RowItem::updatePolish() {
    place();
}

} // namespace tavo
