// The base of every control that takes taps: its look when pressed or disabled is worked out here rather than by
// bindings, since a page makes dozens of them.
#pragma once

#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>

class QQuickRectangle;

namespace tavo::ui {

class IconItem;

/// Draws a rounded background that darkens while pressed, and dims while disabled: all of it with
/// `dimsBackgroundOnly`, which keeps light content on a strong colour readable. A template that sets `opacity` or
/// `background` keeps what it sets. It reads as a button, or as a check box while checkable, by its `text` or else its
/// `objectName`; a role that the template gives wins.
class TappableItem : public QQuickAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool stopsGestures MEMBER stopsGestures_ NOTIFY stopsGesturesChanged)
    Q_PROPERTY(bool dimsWhenDisabled READ dimsWhenDisabled WRITE setDimsWhenDisabled NOTIFY dimsWhenDisabledChanged)
    Q_PROPERTY(
        bool dimsBackgroundOnly READ dimsBackgroundOnly WRITE setDimsBackgroundOnly NOTIFY dimsBackgroundOnlyChanged)
    Q_PROPERTY(double dimming READ dimming NOTIFY dimmingChanged)

public:
    explicit TappableItem(QQuickItem* parent = nullptr);
    /// Makes it a QML type of the module, with all that the abstract button shows in its own.
    static void registerType(const char* uri);

    QColor color() const { return color_; }
    /// A colour or radius that the template gives stays, whatever the control would work out for itself.
    void setColor(const QColor& color);
    double radius() const { return radius_; }
    void setRadius(double radius);
    bool dimsWhenDisabled() const { return dimsWhenDisabled_; }
    void setDimsWhenDisabled(bool dims);
    bool dimsBackgroundOnly() const { return dimsBackgroundOnly_; }
    void setDimsBackgroundOnly(bool only);
    double dimming() const;
    bool stopsGestures() const { return stopsGestures_; }

Q_SIGNALS:
    void colorChanged();
    void radiusChanged();
    void stopsGesturesChanged();
    void dimsWhenDisabledChanged();
    void dimsBackgroundOnlyChanged();
    void dimmingChanged();

protected:
    void setStopsGestures() { stopsGestures_ = true; }
    /// The control's own colour, radius and dimming, unless the template has given them.
    void setOwnColor(const QColor& color);
    void setOwnRadius(double radius);
    void setOwnDimsBackgroundOnly(bool only);
    /// From now on its corners are half its height, unless the template rounds them otherwise.
    void roundCorners();
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void buttonChange(ButtonChange change) override;
#if QT_CONFIG(accessibility)
    QAccessible::Role accessibleRole() const override;
    void accessibilityActiveChanged(bool active) override;
#endif

private:
    void applyColor(const QColor& color);
    void applyDimsBackgroundOnly(bool only);
    void applyRadius(double radius);
    void paintBackground();
    void dim();
    void nameForReaders();

    QQuickRectangle* background_ = nullptr;
    QColor color_ = Qt::transparent;
    double radius_ = 0;
    bool stopsGestures_ = false;
    bool dimsWhenDisabled_ = true;
    bool dimsBackgroundOnly_ = false;
    bool colorGiven_ = false;
    bool dimsGiven_ = false;
    bool radiusGiven_ = false;
    bool roundsCorners_ = false;
    // False where the template sets the opacity itself.
    bool setsOpacity_ = false;
    // Once a reader has asked, the name follows the object's name too.
    bool namesFollowed_ = false;
};

/// `IconButton`: a round button with an icon alone, as high and wide as a touch unless the template says otherwise, its
/// corners half its height. Its `text` is its accessible name. The icon is made here, centred as anchors centre it,
/// since every titled page has one of these and some rows have four.
class IconButtonItem : public TappableItem {
    Q_OBJECT
    Q_PROPERTY(QString glyph READ glyph WRITE setGlyph NOTIFY glyphChanged)
    Q_PROPERTY(QColor glyphColor READ glyphColor WRITE setGlyphColor NOTIFY glyphColorChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY sizeChanged)

public:
    explicit IconButtonItem(QQuickItem* parent = nullptr);

    QString glyph() const;
    void setGlyph(const QString& glyph);
    QColor glyphColor() const;
    void setGlyphColor(const QColor& color);
    int size() const;
    void setSize(int size);

Q_SIGNALS:
    void glyphChanged();
    void glyphColorChanged();
    void sizeChanged();

protected:
    void componentComplete() override;

private:
    IconItem* icon_ = nullptr;
};

} // namespace tavo::ui
