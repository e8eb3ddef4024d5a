// A short text centred on a plate of its own colour, of the kind that every card and row shows: an order's stage, a
// record's kind, the letter of the person that it belongs to.
#pragma once

#include <QtQuick/private/qquickrectangle_p.h>

namespace tavo::ui {

class TextItem;

/// A rectangle with a `Label` centred on it as anchors would centre it, and the label's `text` as its own. Made in a
/// template, it was a rectangle, a label, their anchors and the bindings of its look. What a template sets of its
/// size, radius or colour stays set, as a value set there replaced the binding of its look.
class PlateItem : public QQuickRectangle {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(qreal implicitWidth READ implicitWidth WRITE setGivenImplicitWidth NOTIFY implicitWidthChanged)
    Q_PROPERTY(qreal implicitHeight READ implicitHeight WRITE setGivenImplicitHeight NOTIFY implicitHeightChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setGivenRadius NOTIFY radiusChanged)
    Q_PROPERTY(QColor color READ color WRITE setGivenColor NOTIFY colorChanged)

public:
    QString text() const;
    void setText(const QString& text);

    void setGivenImplicitWidth(qreal width);
    void setGivenImplicitHeight(qreal height);
    void setGivenRadius(qreal radius);
    void setGivenColor(const QColor& color);

Q_SIGNALS:
    void textChanged();

protected:
    PlateItem(int textSize, QQuickItem* parent);

    TextItem& label() const { return *label_; }
    /// The plate's own look, where the template has not set its own.
    void setOwnImplicitWidth(qreal width);
    void setOwnImplicitHeight(qreal height);
    void setOwnRadius(qreal radius);
    void setOwnColor(const QColor& color);
    /// Lets the plate follow the text's natural width.
    virtual void textWidthChanged() {}

    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void centre();

    TextItem* label_;
    bool complete_ = false;
    bool implicitWidthGiven_ = false;
    bool implicitHeightGiven_ = false;
    bool radiusGiven_ = false;
    bool colorGiven_ = false;
};

/// `Tag`: a word on a pale pill of its `tone`, in that tone, 22 high and 8 clear of the word at each end.
class TagItem : public PlateItem {
    Q_OBJECT
    Q_PROPERTY(QColor tone READ tone WRITE setTone NOTIFY toneChanged)

public:
    explicit TagItem(QQuickItem* parent = nullptr);

    QColor tone() const { return tone_; }
    void setTone(const QColor& tone);

Q_SIGNALS:
    void toneChanged();

private:
    void textWidthChanged() override;

    QColor tone_;
};

/// `Avatar`: a person's letter in a tinted circle `size` wide.
class AvatarItem : public PlateItem {
    Q_OBJECT
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)

public:
    explicit AvatarItem(QQuickItem* parent = nullptr);

    int size() const { return size_; }
    void setSize(int size);

Q_SIGNALS:
    void sizeChanged();

private:
    int size_ = 0;
};

} // namespace tavo::ui
