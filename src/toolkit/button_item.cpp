#include "toolkit/button_item.h"

#include "toolkit/parts.h"
#include "toolkit/text_item.h"
#include "toolkit/theme_values.h"

#include <QtQuick/private/qquickrectangle_p.h>

namespace tavo::ui {

LabelledItem::LabelledItem(QQuickItem* parent) : TappableItem(parent) {
    label_ = makePart<TextItem>(this);
    connect(label_, &QQuickItem::implicitWidthChanged, this, &LabelledItem::relayout);
}

void LabelledItem::setGivenImplicitWidth(qreal width) {
    implicitWidthGiven_ = true;
    setImplicitWidth(width);
}

void LabelledItem::setGivenImplicitHeight(qreal height) {
    implicitHeightGiven_ = true;
    setImplicitHeight(height);
}

void LabelledItem::setOwnImplicitWidth(qreal width) {
    if (!implicitWidthGiven_)
        setImplicitWidth(width);
}

void LabelledItem::setOwnImplicitHeight(qreal height) {
    if (!implicitHeightGiven_)
        setImplicitHeight(height);
}

void LabelledItem::relayout() {
    if (!complete_)
        return;
    measure();
    place();
}

void LabelledItem::componentComplete() {
    TappableItem::componentComplete();
    completePart(label_);
    complete_ = true;
    relayout();
}

void LabelledItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    TappableItem::geometryChange(newGeometry, oldGeometry);
    if (complete_ && newGeometry.size() != oldGeometry.size())
        place();
}

void LabelledItem::buttonChange(ButtonChange change) {
    TappableItem::buttonChange(change);
    if (change == ButtonTextChange)
        label_->setText(text());
}

ButtonItem::ButtonItem(QQuickItem* parent) : LabelledItem(parent) {
    setStopsGestures();
    roundCorners();
    restyle();
}

void ButtonItem::setKind(const QString& kind) {
    if (kind == kind_)
        return;
    const bool wasBare = bare();
    kind_ = kind;
    restyle();
    Q_EMIT kindChanged();
    if (bare() != wasBare)
        Q_EMIT bareChanged();
}

void ButtonItem::setGlyph(const QString& glyph) {
    if (glyph == glyph_)
        return;
    glyph_ = glyph;
    if (!icon_ && !glyph.isEmpty()) {
        icon_ = makePart<IconItem>(this);
        icon_->stackBefore(&label());
        styleIcon();
        if (complete())
            completePart(icon_);
    }
    if (icon_) {
        icon_->setName(glyph);
        icon_->setVisible(!glyph.isEmpty());
    }
    relayout();
    Q_EMIT glyphChanged();
}

void ButtonItem::setCompact(bool compact) {
    if (compact == compact_)
        return;
    compact_ = compact;
    restyle();
    Q_EMIT compactChanged();
}

bool ButtonItem::bare() const {
    return kind_ == u"link" || kind_ == u"quiet";
}

QColor ButtonItem::textColor() const {
    return label().color();
}

void ButtonItem::setTextColor(const QColor& color) {
    textColorGiven_ = true;
    showTextColor(color);
}

int ButtonItem::size() const {
    return label().size();
}

void ButtonItem::setSize(int size) {
    sizeGiven_ = true;
    showSize(size);
}

bool ButtonItem::bold() const {
    return label().bold();
}

void ButtonItem::setBold(bool bold) {
    boldGiven_ = true;
    showBold(bold);
}

void ButtonItem::showTextColor(const QColor& color) {
    if (color == label().color())
        return;
    label().setColor(color);
    styleIcon();
    Q_EMIT textColorChanged();
}

void ButtonItem::showSize(int size) {
    if (size == label().size())
        return;
    label().setSize(size);
    styleIcon();
    relayout();
    Q_EMIT sizeChanged();
}

void ButtonItem::showBold(bool bold) {
    if (bold == label().bold())
        return;
    label().setBold(bold);
    Q_EMIT boldChanged();
}

void ButtonItem::restyle() {
    const ThemeValues& theme = themeValues();
    const bool bare = this->bare();
    const bool primary = kind_ == u"primary";
    if (!textColorGiven_) {
        showTextColor(primary             ? theme.card
                      : kind_ == u"plain" ? theme.ink
                      : kind_ == u"quiet" ? theme.secondary
                                          : theme.accent);
    }
    if (!sizeGiven_)
        showSize(compact_ ? theme.small : bare ? theme.body : theme.cardTitle);
    if (!boldGiven_)
        showBold(!bare);
    setOwnColor(bare ? QColor(Qt::transparent) : primary ? theme.accent : kind_ == u"tint" ? theme.tint : theme.well);
    setOwnImplicitHeight(bare ? theme.touch : compact_ ? 34 : theme.buttonHeight);
    setOwnDimsBackgroundOnly(primary);
    relayout();
}

void ButtonItem::styleIcon() {
    if (!icon_)
        return;
    icon_->setSize(label().size() + 3);
    icon_->setColor(label().color());
}

void ButtonItem::componentComplete() {
    if (icon_)
        completePart(icon_);
    LabelledItem::componentComplete();
}

// As wide as its text and icon with room for the pill's ends, and never narrower than a touch.
void ButtonItem::measure() {
    const double ends = bare() ? 16 : compact_ ? 28 : 44;
    const double glyph = glyph_.isEmpty() ? 0 : size() + 7;
    setOwnImplicitWidth(std::max(themeValues().touch, label().implicitWidth() + glyph + ends));
}

// The icon and the text side by side, 4 apart, centred together; the text keeps 4 clear of each side.
void ButtonItem::place() {
    TextItem& label = this->label();
    label.setWidth(std::min(label.implicitWidth(), width() - 8));
    // By the glyph, not by the icon's visibility, which is false too while the button is hidden.
    const bool shown = icon_ && !glyph_.isEmpty();
    // As a row would, with no gap beside a text that takes no room.
    const double lead = shown ? icon_->width() + (label.width() > 0 ? 4 : 0) : 0;
    const double rowHeight = std::max(label.height(), shown ? icon_->height() : 0);
    const double x = centreOf(width()) - centreOf(lead + label.width());
    const double y = centreOf(height()) - centreOf(rowHeight);
    if (shown)
        icon_->setPosition({x, y + centreOf(rowHeight) - centreOf(icon_->height())});
    label.setPosition({x + lead, y});
}

TabItem::TabItem(QQuickItem* parent) : LabelledItem(parent) {
    setStopsGestures();
    setOwnRadius(8);
    setOwnImplicitHeight(themeValues().touch);
    showChecked();
    connect(this, &QQuickAbstractButton::checkedChanged, this, &TabItem::showChecked);
}

// Set here rather than when it is made, once the engine keeps its own data on the object: a checkable control
// names its state to screen readers, which would make that data too early.
void TabItem::classBegin() {
    LabelledItem::classBegin();
    setCheckable(true);
    setAutoExclusive(true);
}

void TabItem::setBadge(int badge) {
    if (badge == badge_)
        return;
    badge_ = badge;
    if (!badgeDot_ && badge > 0) {
        auto* dot = new QQuickRectangle(this);
        dot->setColor(themeValues().accent);
        dot->setRadius(8);
        badgeDot_ = dot;
        badgeText_ = makePart<TextItem>(dot);
        badgeText_->setSize(10);
        badgeText_->setBold(true);
        badgeText_->setColor(themeValues().card);
        badgeText_->setText(QString::number(badge));
        dot->stackAfter(underline_ ? underline_ : &label());
        if (complete())
            completePart(badgeText_);
        connect(badgeText_, &QQuickItem::implicitWidthChanged, this, &TabItem::relayout);
    }
    if (badgeDot_) {
        badgeText_->setText(QString::number(badge));
        badgeDot_->setVisible(badge > 0);
        relayout();
    }
    Q_EMIT badgeChanged();
}

void TabItem::componentComplete() {
    if (badgeText_)
        completePart(badgeText_);
    LabelledItem::componentComplete();
}

void TabItem::showChecked() {
    const bool checked = isChecked();
    label().setBold(checked);
    label().setColor(checked ? themeValues().ink : themeValues().secondary);
    if (!underline_ && checked) {
        auto* line = new QQuickRectangle(this);
        line->setSize({22, 3});
        line->setRadius(1.5);
        line->setColor(themeValues().accent);
        line->stackAfter(&label());
        underline_ = line;
        relayout();
    }
    if (underline_)
        underline_->setVisible(checked);
}

// A long name elides rather than crowding out its neighbours.
void TabItem::measure() {
    setOwnImplicitWidth(std::min(label().implicitWidth(), 220.0) + 24);
}

// The text centred, the underline centred 3 above the bottom, the badge just past the text's end, near the top.
void TabItem::place() {
    TextItem& label = this->label();
    label.setWidth(std::min(label.implicitWidth(), width()));
    label.setPosition({centreOf(width()) - centreOf(label.width()), centreOf(height()) - centreOf(label.height())});
    if (underline_)
        underline_->setPosition(
            {centreOf(width()) - centreOf(underline_->width()), height() - 3 - underline_->height()});
    if (badgeDot_) {
        badgeDot_->setSize({std::max(16.0, badgeText_->implicitWidth() + 8), 16});
        badgeDot_->setPosition({label.x() + label.width() - 2, 3});
        badgeText_->setPosition({centreOf(badgeDot_->width()) - centreOf(badgeText_->width()),
                                 centreOf(badgeDot_->height()) - centreOf(badgeText_->height())});
    }
}

ChipItem::ChipItem(QQuickItem* parent) : LabelledItem(parent) {
    roundCorners();
    setOwnImplicitHeight(34);
    label().setHAlign(QQuickText::AlignHCenter);
    label().setSize(themeValues().small);
    showChecked();
    // By the signal, as a binding would: a chip that only its group reads still shows that it does something.
    connect(this, &QQuickAbstractButton::checkedChanged, this, &ChipItem::showChecked);
}

// As for a tab: once the engine keeps its own data on the object.
void ChipItem::classBegin() {
    LabelledItem::classBegin();
    setCheckable(true);
}

void ChipItem::showChecked() {
    const bool checked = isChecked();
    label().setBold(checked);
    label().setColor(checked ? themeValues().card : themeValues().ink);
    setOwnColor(checked ? themeValues().accent : themeValues().well);
}

void ChipItem::measure() {
    setOwnImplicitWidth(std::min(label().implicitWidth() + 28, 240.0));
}

void ChipItem::place() {
    label().setPosition({12, 0});
    label().QQuickItem::setSize({width() - 24, height()});
}

#if QT_CONFIG(accessibility)
QAccessible::Role TabItem::accessibleRole() const {
    const QAccessible::Role role = TappableItem::accessibleRole();
    return role == QAccessible::CheckBox ? QAccessible::PageTab : role;
}
#endif

} // namespace tavo::ui
