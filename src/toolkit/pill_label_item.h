// A word on a rounded plate that does nothing, of the kind that a page shows by the dozen.
#pragma once

#include <QtQuick/private/qquickrectangle_p.h>

namespace tavo::ui {

class TextItem;

/// `PillLabel`: its text is its child "name", a `Label` of the theme's small size, `padding` from the plate's left and
/// as high as the plate. The plate is as wide as the text with `padding` at each end, and a text wider than
/// `maximumTextWidth` elides there. Made in a template, it was a rectangle, a label and four bindings.
class PillLabelItem : public QQuickRectangle {
    Q_OBJECT
    Q_PROPERTY(qreal padding READ padding WRITE setPadding NOTIFY paddingChanged)
    Q_PROPERTY(qreal maximumTextWidth READ maximumTextWidth WRITE setMaximumTextWidth NOTIFY maximumTextWidthChanged)

public:
    explicit PillLabelItem(QQuickItem* parent = nullptr);

    qreal padding() const { return padding_; }
    void setPadding(qreal padding);
    qreal maximumTextWidth() const { return maximumTextWidth_; }
    void setMaximumTextWidth(qreal width);
    void setText(const QString& text);

    /// A plate of this one's look under `parent`, made without a template and its bindings. Its text is laid out once
    /// it is completed (`completePart`), so its text goes in first.
    PillLabelItem* twin(QQuickItem* parent) const;

Q_SIGNALS:
    void paddingChanged();
    void maximumTextWidthChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void relayout();

    TextItem* label_;
    qreal padding_ = 0;
    qreal maximumTextWidth_ = std::numeric_limits<qreal>::infinity();
    bool complete_ = false;
};

} // namespace tavo::ui
