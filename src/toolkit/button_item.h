// The tappable controls with a text of their own, pills and tabs. Pages make them by the dozen, so their look follows
// their kind and state here, in C++, rather than by bindings.
#pragma once

#include "toolkit/tappable_item.h"

namespace tavo::ui {

class TextItem;

/// A tappable with a label that shows its `text`. Its implicit size is worked out from the label unless the template
/// gives one, and a subclass places the label in `place`.
class LabelledItem : public TappableItem {
    Q_OBJECT
    Q_PROPERTY(qreal implicitWidth READ implicitWidth WRITE setGivenImplicitWidth NOTIFY implicitWidthChanged)
    Q_PROPERTY(qreal implicitHeight READ implicitHeight WRITE setGivenImplicitHeight NOTIFY implicitHeightChanged)

public:
    explicit LabelledItem(QQuickItem* parent = nullptr);

    void setGivenImplicitWidth(qreal width);
    void setGivenImplicitHeight(qreal height);

protected:
    TextItem& label() const { return *label_; }
    /// Whether it and its parts are complete, so that they may be measured and placed.
    bool complete() const { return complete_; }
    /// The implicit size that the control works out, where the template gives none.
    void setOwnImplicitWidth(qreal width);
    void setOwnImplicitHeight(qreal height);
    /// Works out the implicit width and the places of the parts, once the control is complete.
    void relayout();
    virtual void measure() = 0;
    virtual void place() = 0;

    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void buttonChange(ButtonChange change) override;

private:
    TextItem* label_ = nullptr;
    bool complete_ = false;
    bool implicitWidthGiven_ = false;
    bool implicitHeightGiven_ = false;
};

/// `Button`: a pill with a text and perhaps an icon before it, both centred. Its `kind` ("primary", "tint", "plain",
/// "link" or "quiet") sets its colours, the text's size and weight and its height, `compact` makes it smaller; a
/// template that sets any of these keeps what it sets.
class ButtonItem : public LabelledItem {
    Q_OBJECT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString glyph READ glyph WRITE setGlyph NOTIFY glyphChanged)
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY compactChanged)
    Q_PROPERTY(bool bare READ bare NOTIFY bareChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged)

public:
    explicit ButtonItem(QQuickItem* parent = nullptr);

    QString kind() const { return kind_; }
    void setKind(const QString& kind);
    QString glyph() const { return glyph_; }
    void setGlyph(const QString& glyph);
    bool compact() const { return compact_; }
    void setCompact(bool compact);
    /// Whether it is a text alone, with no pill behind it: a link or a quiet button.
    bool bare() const;
    QColor textColor() const;
    void setTextColor(const QColor& color);
    int size() const;
    void setSize(int size);
    bool bold() const;
    void setBold(bool bold);

Q_SIGNALS:
    void kindChanged();
    void glyphChanged();
    void compactChanged();
    void bareChanged();
    void textColorChanged();
    void sizeChanged();
    void boldChanged();

protected:
    void componentComplete() override;
    void measure() override;
    void place() override;

private:
    /// Follows the kind and `compact` in whatever the template has not set.
    void restyle();
    void showTextColor(const QColor& color);
    void showSize(int size);
    void showBold(bool bold);
    void styleIcon();

    IconItem* icon_ = nullptr; ///< Made for the first glyph.
    QString kind_ = QStringLiteral("primary");
    QString glyph_;
    bool compact_ = false;
    bool textColorGiven_ = false;
    bool sizeGiven_ = false;
    bool boldGiven_ = false;
};

/// `Tab`: one of a row of tabs, which checks only itself among its siblings. The chosen one is bold, in ink and
/// underlined, the others secondary. A `badge` above zero shows in a dot at the text's end. A long name elides.
class TabItem : public LabelledItem {
    Q_OBJECT
    Q_PROPERTY(int badge READ badge WRITE setBadge NOTIFY badgeChanged)

public:
    explicit TabItem(QQuickItem* parent = nullptr);

    int badge() const { return badge_; }
    void setBadge(int badge);

Q_SIGNALS:
    void badgeChanged();

protected:
    void classBegin() override;
    void componentComplete() override;
    void measure() override;
    void place() override;
#if QT_CONFIG(accessibility)
    QAccessible::Role accessibleRole() const override;
#endif

private:
    void showChecked();

    QQuickItem* underline_ = nullptr; ///< Made when it is first chosen.
    QQuickItem* badgeDot_ = nullptr;  ///< Made for the first count.
    TextItem* badgeText_ = nullptr;
    int badge_ = 0;
};

/// `Chip`: a small pill that is on or off, filled with the accent while on. Its text is centred and elides, 12 clear of
/// each end.
class ChipItem : public LabelledItem {
    Q_OBJECT

public:
    explicit ChipItem(QQuickItem* parent = nullptr);

protected:
    void classBegin() override;
    void measure() override;
    void place() override;

private:
    void showChecked();
};

} // namespace tavo::ui
