/*
 * Builds the hairline and the caption with the row, and the chevron only on demand. The chevron's
 * pointer doubles as the state that `chevron()` reads, so `setChevron` makes or deletes the item
 * and then switches the pressed look and the focus policy to match. Sizes of the hairline and
 * caption follow `geometryChange`, while anchors hold the chevron in place.
 */
#include "toolkit/card_row_item.h"

#include "toolkit/parts.h"
#include "toolkit/qml_types.h"
#include "toolkit/text_item.h"
#include "toolkit/theme_values.h"

#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickrectangle_p.h>

namespace tavo::ui {
namespace {

constexpr double captionWidth = 64;
constexpr int captionSize = 14;
constexpr int chevronSize = 22;

} // namespace

void registerCardRow(const char* uri) {
    registerQmlType<CardRowItem>(uri, "CardRowItem");
}

CardRowItem::CardRowItem(QQuickItem* parent)
    : TappableItem(parent), divider_(new QQuickRectangle(this)), caption_(makePart<CaptionItem>(this)) {
    divider_->setHeight(1);
    divider_->setColor(themeValues().hairline);
    caption_->setWidth(captionWidth);
    caption_->setSize(captionSize);
    connect(this, &QQuickAbstractButton::textChanged, this, [this] { caption_->setText(text()); });
    // The caption's object name is the only store of the name, so its own signal serves as the
    // property's.
    connect(caption_, &QObject::objectNameChanged, this, &CardRowItem::captionNameChanged);
    setFocusPolicy(Qt::NoFocus);
    // An explicit `down` overrides the button's pressed state, so a row without a chevron stays
    // unpressed under a finger until `resetDown` gives the state back.
    setDown(false);
}

void CardRowItem::setDivided(bool divided) {
    if (divided == divided_)
        return;
    divided_ = divided;
    divider_->setVisible(divided);
    Q_EMIT dividedChanged();
}

void CardRowItem::setChevron(bool chevron) {
    if (chevron == this->chevron())
        return;
    if (chevron) {
        chevron_ = makePart<IconItem>(this);
        chevron_->setName("chevron_right");
        chevron_->setSize(chevronSize);
        chevron_->setColor(themeValues().faint);
        // Beneath the row's content, as the caption is, whenever it comes.
        chevron_->stackAfter(caption_);
        QQuickAnchors* anchors = QQuickItemPrivate::get(chevron_)->anchors();
        anchors->setRight(QQuickItemPrivate::get(this)->right());
        anchors->setVerticalCenter(QQuickItemPrivate::get(this)->verticalCenter());
        // A chevron made earlier waits for `componentComplete`; one made later has missed that
        // pass and is completed here.
        if (isComponentComplete())
            completePart(chevron_);
        resetDown();
    } else {
        // The pointer is cleared before the deletion starts, so `chevron()` is already false while
        // the item is destroyed.
        delete std::exchange(chevron_, nullptr);
        setDown(false);
    }
    setFocusPolicy(chevron ? Qt::ClickFocus : Qt::NoFocus);
    Q_EMIT chevronChanged();
}

QString CardRowItem::captionName() const {
    return caption_->objectName();
}

void CardRowItem::setCaptionName(const QString& name) {
    caption_->setObjectName(name);
}

void CardRowItem::componentComplete() {
    TappableItem::componentComplete();
    completePart(caption_);
    if (chevron_)
        completePart(chevron_);
}

void CardRowItem::geometryChange(const QRectF& now, const QRectF& before) {
    TappableItem::geometryChange(now, before);
    divider_->setWidth(now.width());
    caption_->setHeight(now.height());
}

} // namespace tavo::ui
