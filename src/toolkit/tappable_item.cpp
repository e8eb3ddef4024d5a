/*
 * Paints the plate behind a button and keeps its colour, radius and dimming in step with the
 * button's state. Colour, radius and the choice of what dims each have a plain setter that marks
 * the value as given and an "own" setter that yields to that mark; both end in a function that
 * skips equal values. Presses lead to paintBackground(), while changes to the enabled state or the
 * dimming options lead to dim(), which waits for completion. The name for screen readers follows
 * the text, or else the object name. The icon button adds a centred icon to all this.
 */
#include "toolkit/tappable_item.h"

#include "toolkit/button_item.h"
#include "toolkit/qml_types.h"
#include "toolkit/text_item.h"
#include "toolkit/theme_values.h"

#include <QtQml/private/qqmlproperty_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickrectangle_p.h>

namespace tavo::ui {
namespace {

/// The colour laid over with a translucent one, as QML's `Qt.tint` does it.
QColor tinted(const QColor& base, const QColor& tint) {
    if (tint.alpha() == 0xFF)
        return tint;
    if (tint.alpha() == 0)
        return base;
    // Black at alpha 0.1 over opaque white gives 0.9 in each channel and stays opaque; over a
    // fully transparent base the result has alpha 0.1.
    const float a = tint.alphaF();
    const float rest = 1 - a;
    QColor result;
    result.setRgbF(tint.redF() * a + base.redF() * rest, tint.greenF() * a + base.greenF() * rest,
                   tint.blueF() * a + base.blueF() * rest, a + rest * base.alphaF());
    return result;
}

#if QT_CONFIG(accessibility)
QQuickAccessibleAttached* readersOf(const QObject* object) {
    // With `false` no attached object is made where there is none, so the answer may be null and
    // callers check it.
    return qobject_cast<QQuickAccessibleAttached*>(
        qmlAttachedPropertiesObject<QQuickAccessibleAttached>(object, false));
}
#endif

} // namespace

void TappableItem::registerType(const char* uri) {
    registerQmlType<QQuickControl>(uri);
    registerQmlType<QQuickAbstractButton>(uri);
    registerQmlType<TappableItem>(uri, "TappableItem");
    registerQmlType<IconButtonItem>(uri, "IconButtonItem");
    registerQmlType<LabelledItem>(uri);
    registerQmlType<ButtonItem>(uri, "ButtonItem");
    registerQmlType<TabItem>(uri, "TabItem");
    registerQmlType<ChipItem>(uri, "ChipItem");
}

TappableItem::TappableItem(QQuickItem* parent) : QQuickAbstractButton(parent) {
    setFocusPolicy(Qt::ClickFocus);
    setHoverEnabled(false);
    // No template sets a locale, so every control has the default one. Saying so spares the search for it through
    // all the parents, at each change of parent.
    setLocale(QLocale());
    background_ = new QQuickRectangle(this);
    // A rectangle is white until told otherwise.
    background_->setColor(Qt::transparent);
    setBackground(background_);
    connect(this, &QQuickAbstractButton::downChanged, this, &TappableItem::paintBackground);
    // A template that brings a background of its own has no use for this one.
    connect(this, &QQuickControl::backgroundChanged, this, [this] {
        // Once the pointer is null, colour, radius and dimming are still kept and announced, but
        // nothing is painted, so each use of it checks first. The deletion is deferred because
        // this runs inside Qt's own change of background.
        if (background_ && background() != background_) {
            background_->deleteLater();
            background_ = nullptr;
        }
    });
}

void TappableItem::setColor(const QColor& color) {
    // Marked before the comparison with the present colour, so even an equal one holds against a
    // later setOwnColor().
    colorGiven_ = true;
    applyColor(color);
}

void TappableItem::setOwnColor(const QColor& color) {
    if (!colorGiven_)
        applyColor(color);
}

void TappableItem::applyColor(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    paintBackground();
    Q_EMIT colorChanged();
}

void TappableItem::setRadius(double radius) {
    radiusGiven_ = true;
    applyRadius(radius);
}

void TappableItem::setOwnRadius(double radius) {
    if (!radiusGiven_)
        applyRadius(radius);
}

void TappableItem::roundCorners() {
    // From here on geometryChange() keeps the radius at half the height, 20 for a height of 40,
    // unless setRadius() has given one.
    roundsCorners_ = true;
    setOwnRadius(height() / 2);
}

void TappableItem::applyRadius(double radius) {
    if (radius == radius_)
        return;
    radius_ = radius;
    if (background_)
        background_->setRadius(radius);
    Q_EMIT radiusChanged();
}

void TappableItem::setDimsWhenDisabled(bool dims) {
    if (dims == dimsWhenDisabled_)
        return;
    dimsWhenDisabled_ = dims;
    Q_EMIT dimsWhenDisabledChanged();
    // While the control is enabled its dimming is 1 with either setting, so there is nothing to
    // update.
    if (!isEnabled()) {
        dim();
        Q_EMIT dimmingChanged();
    }
}

void TappableItem::setDimsBackgroundOnly(bool only) {
    dimsGiven_ = true;
    applyDimsBackgroundOnly(only);
}

void TappableItem::setOwnDimsBackgroundOnly(bool only) {
    if (!dimsGiven_)
        applyDimsBackgroundOnly(only);
}

void TappableItem::applyDimsBackgroundOnly(bool only) {
    if (only == dimsBackgroundOnly_)
        return;
    dimsBackgroundOnly_ = only;
    // Moves the dimming from the whole control to its plate or back; dim() writes both opacities,
    // so none is left over on the side that had it.
    dim();
    Q_EMIT dimsBackgroundOnlyChanged();
}

double TappableItem::dimming() const {
    return isEnabled() || !dimsWhenDisabled_ ? 1 : themeValues().disabledOpacity;
}

void TappableItem::componentComplete() {
    QQuickAbstractButton::componentComplete();
    // By now the template has set its own opacity, if it has one, as a value or as a binding.
    static const int opacityIndex = staticMetaObject.indexOfProperty("opacity");
    // Decided once, at completion. A control whose opacity is bound or differs from 1 keeps it, as
    // dim() would otherwise write over it; a plain value of 1 can't be told from the default and
    // counts as none.
    setsOpacity_ = opacity() == 1.0 && !QQmlPropertyPrivate::binding(this, QQmlPropertyIndex(opacityIndex));
    dim();
}

void TappableItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickAbstractButton::geometryChange(newGeometry, oldGeometry);
    // A change of width alone doesn't alter the radius.
    if (roundsCorners_ && newGeometry.height() != oldGeometry.height())
        setOwnRadius(newGeometry.height() / 2);
}

void TappableItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickAbstractButton::itemChange(change, data);
    // Qt reports this for the effective state, so disabling a parent dims the control as well.
    if (change == ItemEnabledHasChanged && dimsWhenDisabled_) {
        dim();
        Q_EMIT dimmingChanged();
    }
}

void TappableItem::paintBackground() {
    // The pressed colour is worked out afresh and `color_` stays as it was, so a release brings
    // back the exact colour.
    if (background_)
        background_->setColor(isDown() ? tinted(color_, themeValues().press) : color_);
}

void TappableItem::dim() {
    if (!isComponentComplete())
        return;
    const double dimming = this->dimming();
    // Only one of the two is dimmed at a time. An item's opacity multiplies into its children's,
    // so dimming both would dim the plate twice; with the plate alone dimmed, the content keeps
    // its full strength.
    if (setsOpacity_)
        setOpacity(dimsBackgroundOnly_ ? 1 : dimming);
    if (background_)
        background_->setOpacity(dimsBackgroundOnly_ ? dimming : 1);
}

void TappableItem::buttonChange(ButtonChange change) {
    QQuickAbstractButton::buttonChange(change);
#if QT_CONFIG(accessibility)
    if (change == ButtonTextChange) {
        nameForReaders();
    } else if (change == ButtonCheckableChange) {
        if (QQuickAccessibleAttached* readers = readersOf(this))
            readers->setRole(accessibleRole());
    }
#endif
}

#if QT_CONFIG(accessibility)
QAccessible::Role TappableItem::accessibleRole() const {
    // A role that the template gives, a page tab's for one, is not the control's to replace.
    if (const QQuickAccessibleAttached* readers = readersOf(this)) {
        // No role, button and check box all count as the control's own answers, so a change of
        // checkable can switch between them. A checkable control whose template says button is
        // therefore still reported as a check box.
        const QAccessible::Role given = readers->role();
        if (given != QAccessible::NoRole && given != QAccessible::Button && given != QAccessible::CheckBox)
            return given;
    }
    return isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
}

void TappableItem::accessibilityActiveChanged(bool active) {
    QQuickAbstractButton::accessibilityActiveChanged(active);
    if (!active)
        return;
    nameForReaders();
    // Each connect() would add another connection, and readers may be switched on more than once,
    // so the flag keeps it to one. It stays connected after they are switched off.
    if (!namesFollowed_) {
        namesFollowed_ = true;
        connect(this, &QObject::objectNameChanged, this, &TappableItem::nameForReaders);
    }
}
#endif

void TappableItem::nameForReaders() {
#if QT_CONFIG(accessibility)
    QQuickAccessibleAttached* readers = readersOf(this);
    // A name set explicitly wins. Setting this one implicitly keeps it from counting as explicit,
    // so the next change of text or object name can still replace it.
    if (readers && !readers->wasNameExplicitlySet())
        readers->setNameImplicitly(text().isEmpty() ? objectName() : text());
#endif
}

IconButtonItem::IconButtonItem(QQuickItem* parent) : TappableItem(parent) {
    setStopsGestures();
    setImplicitSize(themeValues().touch, themeValues().touch);
    // Without a size from outside, the height is the implicit one, so the square plate becomes a
    // circle.
    roundCorners();
    icon_ = new IconItem(this);
    // Made as a template makes it: its defaults go in now, its text is laid out once the button is complete.
    static_cast<QQmlParserStatus*>(icon_)->classBegin();
    QQuickItemPrivate::get(icon_)->anchors()->setCenterIn(this);
    // The button holds no copy of the glyph, its colour or its size: its accessors go straight to
    // the icon, and the icon's signals are passed on as the button's own.
    connect(icon_, &IconItem::nameChanged, this, &IconButtonItem::glyphChanged);
    connect(icon_, &QQuickText::colorChanged, this, &IconButtonItem::glyphColorChanged);
    connect(icon_, &IconItem::sizeChanged, this, &IconButtonItem::sizeChanged);
}

QString IconButtonItem::glyph() const {
    return icon_->name();
}

void IconButtonItem::setGlyph(const QString& glyph) {
    icon_->setName(glyph);
}

QColor IconButtonItem::glyphColor() const {
    return icon_->color();
}

void IconButtonItem::setGlyphColor(const QColor& color) {
    icon_->setColor(color);
}

int IconButtonItem::size() const {
    return icon_->size();
}

void IconButtonItem::setSize(int size) {
    icon_->setSize(size);
}

void IconButtonItem::componentComplete() {
    TappableItem::componentComplete();
    // The counterpart of classBegin() in the constructor; without it the icon's text would never
    // be laid out.
    static_cast<QQmlParserStatus*>(icon_)->componentComplete();
}

} // namespace tavo::ui
