/*
 * Centres a label on a rectangle and settles its look from two sides. The properties write through
 * the "given" setters, each of which raises a flag that is not lowered again, and the tag and the
 * avatar use the "own" setters, which do nothing once that flag is up. A change in the size of the
 * label or the plate leads to centre(), and a change in the text's natural width to the virtual
 * textWidthChanged().
 */
#include "toolkit/plate_item.h"

#include "toolkit/parts.h"
#include "toolkit/text_item.h"
#include "toolkit/theme_values.h"

namespace tavo::ui {

// The text's defaults go in now, and it is laid out once the plate is complete.
PlateItem::PlateItem(int textSize, QQuickItem* parent) : QQuickRectangle(parent), label_(makePart<TextItem>(this)) {
    label_->setSize(textSize);
    connect(label_, &QQuickText::textChanged, this, &PlateItem::textChanged);
    connect(label_, &QQuickItem::widthChanged, this, &PlateItem::centre);
    connect(label_, &QQuickItem::heightChanged, this, &PlateItem::centre);
    connect(label_, &QQuickItem::implicitWidthChanged, this, [this] { textWidthChanged(); });
}

QString PlateItem::text() const {
    return label_->text();
}

void PlateItem::setText(const QString& text) {
    label_->setText(text);
}

void PlateItem::setGivenImplicitWidth(qreal width) {
    // Raised even when the width equals the present one, so a template that gives the default
    // value keeps it too.
    implicitWidthGiven_ = true;
    setImplicitWidth(width);
}

void PlateItem::setGivenImplicitHeight(qreal height) {
    implicitHeightGiven_ = true;
    setImplicitHeight(height);
}

void PlateItem::setGivenRadius(qreal radius) {
    radiusGiven_ = true;
    setRadius(radius);
}

void PlateItem::setGivenColor(const QColor& color) {
    colorGiven_ = true;
    setColor(color);
}

void PlateItem::setOwnImplicitWidth(qreal width) {
    if (!implicitWidthGiven_)
        setImplicitWidth(width);
}

void PlateItem::setOwnImplicitHeight(qreal height) {
    if (!implicitHeightGiven_)
        setImplicitHeight(height);
}

void PlateItem::setOwnRadius(qreal radius) {
    if (!radiusGiven_)
        setRadius(radius);
}

void PlateItem::setOwnColor(const QColor& color) {
    if (!colorGiven_)
        setColor(color);
}

void PlateItem::componentComplete() {
    QQuickRectangle::componentComplete();
    // The label goes first, since the width and the position below are taken from its finished
    // layout; centre() does nothing until `complete_` is set.
    completePart(label_);
    complete_ = true;
    textWidthChanged();
    centre();
}

void PlateItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickRectangle::geometryChange(newGeometry, oldGeometry);
    centre();
}

void PlateItem::centre() {
    if (complete_)
        label_->setPosition(
            {centreOf(width()) - centreOf(label_->width()), centreOf(height()) - centreOf(label_->height())});
}

TagItem::TagItem(QQuickItem* parent) : PlateItem(11, parent) {
    setOwnImplicitHeight(22);
    setOwnRadius(11);
    // `tone_` is still an invalid colour here, so the accent passes the check in setTone() and
    // colours both plate and text.
    setTone(themeValues().accent);
}

void TagItem::setTone(const QColor& tone) {
    if (tone == tone_)
        return;
    tone_ = tone;
    QColor plate = tone;
    // Replaces whatever alpha the tone has. A plate colour that was given stays, but the word
    // still takes the tone.
    plate.setAlphaF(0.13f);
    setOwnColor(plate);
    label().setColor(tone);
    Q_EMIT toneChanged();
}

void TagItem::textWidthChanged() {
    setOwnImplicitWidth(label().implicitWidth() + 16);
}

AvatarItem::AvatarItem(QQuickItem* parent) : PlateItem(11, parent) {
    setOwnColor(themeValues().tint);
    label().setColor(themeValues().accent);
    // `size_` starts at 0, so this call goes through and sets 40 by 40, a radius of 20 and a
    // letter of 18.
    setSize(40);
}

void AvatarItem::setSize(int size) {
    if (size == size_)
        return;
    size_ = size;
    setOwnImplicitWidth(size);
    setOwnImplicitHeight(size);
    setOwnRadius(size / 2.0);
    // A size of 50 gives 22.5, cut to 22; a size of 20 gives 9, raised to 11.
    label().setSize(std::max(11, static_cast<int>(size * 0.45))); // Cut to a whole size, as QML cuts a number.
    Q_EMIT sizeChanged();
}

} // namespace tavo::ui
