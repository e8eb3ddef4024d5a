#include "toolkit/pill_label_item.h"

#include "toolkit/parts.h"
#include "toolkit/text_item.h"
#include "toolkit/theme_values.h"

namespace tavo::ui {

// The text's defaults go in now, and it is laid out once the plate is complete.
PillLabelItem::PillLabelItem(QQuickItem* parent) : QQuickRectangle(parent), label_(new TextItem(this)) {
    static_cast<QQmlParserStatus*>(label_)->classBegin();
    label_->setObjectName("name");
    label_->setSize(themeValues().small);
    // A label elides by default, and a text that may elide is laid out again to learn its natural width and again when
    // its mode changes: it elides here only once it proves too long.
    label_->setElideMode(QQuickText::ElideNone);
    // The plate follows the text's natural width, which a text works out only once asked for it, by laying itself out
    // again: asked now, while it is empty, it works it out in its first layout.
    label_->implicitWidth();
    connect(label_, &QQuickItem::implicitWidthChanged, this, &PillLabelItem::relayout);
}

void PillLabelItem::setPadding(qreal padding) {
    if (padding == padding_)
        return;
    padding_ = padding;
    relayout();
    Q_EMIT paddingChanged();
}

void PillLabelItem::setMaximumTextWidth(qreal width) {
    if (width == maximumTextWidth_)
        return;
    maximumTextWidth_ = width;
    relayout();
    Q_EMIT maximumTextWidthChanged();
}

void PillLabelItem::setText(const QString& text) {
    label_->setText(text);
}

PillLabelItem* PillLabelItem::twin(QQuickItem* parent) const {
    auto* plate = makePart<PillLabelItem>(parent);
    plate->setHeight(height());
    plate->setRadius(radius());
    plate->setColor(color());
    plate->padding_ = padding_;
    plate->maximumTextWidth_ = maximumTextWidth_;
    return plate;
}

void PillLabelItem::componentComplete() {
    QQuickRectangle::componentComplete();
    static_cast<QQmlParserStatus*>(label_)->componentComplete();
    complete_ = true;
    relayout();
}

void PillLabelItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickRectangle::geometryChange(newGeometry, oldGeometry);
    label_->setHeight(newGeometry.height());
}

// A text that elides is laid out again whenever its width changes, so only one that is too long elides.
void PillLabelItem::relayout() {
    if (!complete_)
        return;
    const qreal natural = label_->implicitWidth();
    label_->setElideMode(natural > maximumTextWidth_ ? QQuickText::ElideRight : QQuickText::ElideNone);
    label_->setWidth(std::min(natural, maximumTextWidth_));
    label_->setX(padding_);
    setImplicitWidth(label_->width() + 2 * padding_);
}

} // namespace tavo::ui
