#include "orders/order_face_item.h"

#include "toolkit/parts.h"
#include "toolkit/qml_types.h"
#include "toolkit/text_item.h"
#include "toolkit/theme_values.h"

#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickrectangle_p.h>

namespace tavo {
namespace {

using ui::completePart;
using ui::makePart;
using ui::TextItem;
using ui::themeValues;

constexpr int ownerSize = 22;
constexpr double gap = 6;            ///< Between the date, the lunar date, the stage and the owner.
constexpr double nameIndent = 42;    ///< Of the names, past their roles.
constexpr double shadowOffset = 1.5; ///< The hairline that shows under the card's lower edge.

const QColor maskedColour(0xE5, 0xE5, 0xE5, 0x80);
const QColor roleColour(0x99, 0x99, 0x99);
const QColor quoteColour(0x4C, 0x4C, 0x4C);

/// A text as wide as it is, on a line of its own height.
TextItem* makeLine(QQuickItem* parent, const char* name = nullptr) {
    TextItem* line = makePart<TextItem>(parent, name);
    line->setElideMode(QQuickText::ElideNone);
    return line;
}

QColor toneOf(const QString& stage) {
    if (stage == "意向")
        return {0xA8, 0x72, 0x0F};
    if (stage == "报价确认")
        return {0x2F, 0x66, 0xC9};
    if (stage == "待执行")
        return {0x7A, 0x4B, 0xC2};
    if (stage == "完成")
        return themeValues().income;
    if (stage == "未结清")
        return themeValues().accent;
    return themeValues().secondary;
}

} // namespace

/// The hotel, the quote and the share received, over a hairline: made only for a card that shows them, since hidden
/// they would cost as much to make as shown, fonts included.
struct OrderFaceItem::Footer {
    explicit Footer(QQuickItem* place)
        : rule(new QQuickRectangle(place)),
          hotelIcon(makePart<ui::IconItem>(place, "酒店图标")),
          hotel(makePart<ui::CaptionItem>(place, "酒店")),
          quoteCaption(makeLine(place)),
          quote(makeLine(place, "报价")),
          share(makeLine(place, "已收百分比")) {
        rule->setHeight(1);
        rule->setColor(themeValues().hairline);
        hotelIcon->setName("place");
        hotelIcon->setSize(15);
        hotelIcon->setColor(themeValues().secondary);
        hotelIcon->setX(-2);
        hotel->setX(16);
        quoteCaption->setSize(themeValues().tiny);
        quoteCaption->setColor(themeValues().secondary);
        quoteCaption->setText("报价");
        quote->setY(-1);
        quote->setSize(18);
        quote->setColor(quoteColour);
        share->setSize(themeValues().tiny);
        share->setColor(themeValues().secondary);
    }

    void remove() const {
        // Gone from the card at once, as a footer's loader takes its item away; deleted once the event that let it go
        // has run.
        for (QQuickItem* part :
             std::initializer_list<QQuickItem*>{rule, hotelIcon, hotel, quoteCaption, quote, share}) {
            part->setParentItem(nullptr);
            part->deleteLater();
        }
    }

    QQuickRectangle* rule;
    ui::IconItem* hotelIcon;
    ui::CaptionItem* hotel;
    TextItem* quoteCaption;
    TextItem* quote;
    TextItem* share;
};

void registerOrderFace(const char* uri) {
    ui::registerQmlType<StageTagItem>(uri, "StageTagItem");
    ui::registerQmlType<OrderFaceItem>(uri, "OrderFaceItem");
}

StageTagItem::StageTagItem(QQuickItem* parent) : TagItem(parent) {
    setVisible(false);
    setTone(toneOf({}));
    connect(this, &PlateItem::textChanged, this, [this] {
        setTone(toneOf(text()));
        setVisible(!text().isEmpty());
    });
}

OrderFaceItem::OrderFaceItem(QQuickItem* parent)
    : TappableItem(parent),
      shadow_(new QQuickRectangle(this)),
      date_(makeLine(this, "日期")),
      lunar_(makeLine(this, "农历")),
      stage_(new StageTagItem(this)),
      owner_(new ui::AvatarItem(this)),
      names_(new QQuickItem(this)),
      footerPlace_(new QQuickItem(this)) {
    setObjectName("进入档期详情");
    setOwnRadius(themeValues().radius);
    setOwnColor(themeValues().card);
    setDimsWhenDisabled(false);

    shadow_->setZ(-2);
    shadow_->setY(shadowOffset);
    shadow_->setRadius(radius());
    shadow_->setColor(themeValues().hairline);
    connect(this, &TappableItem::radiusChanged, shadow_, [this] { shadow_->setRadius(radius()); });

    date_->setBold(true);
    lunar_->setColor(themeValues().secondary);
    static_cast<QQmlParserStatus*>(stage_)->classBegin();
    static_cast<QQmlParserStatus*>(owner_)->classBegin();
    owner_->setVisible(false);
    stage_->setObjectName("小标签");
    owner_->setObjectName("档期归属人");
    owner_->setSize(ownerSize);

    names_->setObjectName("人名");
    for (int line = 0; line < 2; ++line) {
        roles_[line] = makeLine(names_);
        roles_[line]->setColor(roleColour);
        people_[line] = makePart<TextItem>(names_, line == 0 ? "第一人名" : "第二人名");
    }
    applyVariant();

    // What changes the place of another part. A text's width follows what it shows.
    connect(date_, &QQuickItem::widthChanged, this, &OrderFaceItem::layOutTop);
    connect(lunar_, &QQuickItem::widthChanged, this, &OrderFaceItem::layOutTop);
    connect(stage_, &ui::PlateItem::textChanged, this, &OrderFaceItem::layOutTop); // After the tag has shown or hidden.
    connect(stage_, &QQuickItem::widthChanged, this, &OrderFaceItem::layOutTop);
    connect(owner_, &ui::PlateItem::textChanged, this, [this] {
        owner_->setVisible(!owner_->text().isEmpty());
        layOutTop();
    });
}

OrderFaceItem::~OrderFaceItem() = default;

void OrderFaceItem::show(const Shown& shown) {
    showing_ = true;
    date_->setText(shown.date);
    lunar_->setText(shown.lunar);
    const bool namedBefore = named();
    names_->setVisible(shown.named);
    shownNames_[0] = shown.firstName;
    shownNames_[1] = shown.secondName;
    owner_->setText(shown.owner);
    stage_->setText(shown.stage);
    setSpokenName(shown.spokenName);
    const bool hotelChanges = shown.hotel != hotel_, quoteChanges = shown.quote != quote_,
               shareChanges = shown.share != share_;
    hotel_ = shown.hotel;
    quote_ = shown.quote;
    share_ = shown.share;
    showing_ = false;
    layOutTop();
    layOutNames();
    fillFooter();
    setMasked(shown.masked);
    setEnabled(!shown.masked);
    if (named() != namedBefore)
        Q_EMIT namedChanged();
    if (hotelChanges)
        Q_EMIT hotelChanged();
    if (quoteChanges)
        Q_EMIT quoteChanged();
    if (shareChanges)
        Q_EMIT shareChanged();
}

void OrderFaceItem::setCompact(bool compact) {
    if (compact == compact_)
        return;
    compact_ = compact;
    applyVariant();
    Q_EMIT compactChanged();
    if (!nameWidthGiven_)
        Q_EMIT nameWidthChanged();
    if (!nameTopGiven_)
        Q_EMIT nameTopChanged();
    layOut();
}

// What follows the variant: the sizes of the texts, the lines' height and the card's own.
void OrderFaceItem::applyVariant() {
    const ui::ThemeValues& theme = themeValues();
    const int line = lineHeight();
    setImplicitHeight(compact_ ? 114 : 146);
    date_->setSize(compact_ ? 14 : theme.cardTitle);
    date_->setHeight(line);
    lunar_->setSize(compact_ ? 11 : theme.tiny);
    lunar_->setHeight(line);
    for (int index = 0; index < 2; ++index) {
        roles_[index]->setSize(compact_ ? theme.small : 14);
        roles_[index]->setHeight(line);
        roles_[index]->setPosition({inset(), double(index * line)});
        people_[index]->setSize(compact_ ? 14 : theme.body);
        people_[index]->setHeight(line);
        people_[index]->setPosition({inset() + nameIndent, double(index * line)});
    }
    roles_[0]->setText(compact_ ? "新郎:" : "新郎");
    roles_[1]->setText(compact_ ? "新娘:" : "新娘");
    if (footer_)
        footer_->hotel->setSize(compact_ ? theme.tiny : theme.small);
}

void OrderFaceItem::setMasked(bool masked) {
    if (masked == masked_)
        return;
    masked_ = masked;
    setOwnColor(masked ? maskedColour : themeValues().card);
    shadow_->setVisible(!masked);
    Q_EMIT maskedChanged();
}

void OrderFaceItem::setFigures(bool figures) {
    if (figures == figures_)
        return;
    figures_ = figures;
    if (complete_ && figures)
        makeFooter();
    if (!figures && footer_) {
        footer_->remove();
        footer_.reset();
    }
    Q_EMIT figuresChanged();
}

double OrderFaceItem::inset() const {
    return compact_ ? 12 : themeValues().margin;
}

double OrderFaceItem::nameWidth() const {
    return nameWidthGiven_ ? nameWidth_ : width() - 2 * inset();
}

void OrderFaceItem::setNameWidth(double width) {
    nameWidthGiven_ = true;
    if (width == nameWidth_)
        return;
    nameWidth_ = width;
    layOutNames();
    Q_EMIT nameWidthChanged();
}

double OrderFaceItem::nameTop() const {
    return nameTopGiven_ ? nameTop_ : compact_ ? 34 : 44;
}

void OrderFaceItem::setNameTop(double top) {
    nameTopGiven_ = true;
    if (top == nameTop_)
        return;
    nameTop_ = top;
    layOutNames();
    Q_EMIT nameTopChanged();
}

bool OrderFaceItem::named() const {
    return QQuickItemPrivate::get(names_)->explicitVisible;
}

void OrderFaceItem::setSpokenName(const QString& name) {
    if (name == spokenName_)
        return;
    spokenName_ = name;
    if (readers_)
        readers_->setName(name);
    Q_EMIT spokenNameChanged();
}

void OrderFaceItem::setHotel(const QString& hotel) {
    setFigure(hotel_, hotel, &OrderFaceItem::hotelChanged);
}

void OrderFaceItem::setQuote(const QString& quote) {
    setFigure(quote_, quote, &OrderFaceItem::quoteChanged);
}

void OrderFaceItem::setShare(const QString& share) {
    setFigure(share_, share, &OrderFaceItem::shareChanged);
}

void OrderFaceItem::setFigure(QString& figure, const QString& text, void (OrderFaceItem::*changed)()) {
    if (text == figure)
        return;
    figure = text;
    fillFooter();
    Q_EMIT(this->*changed)();
}

// The parts lay their texts out now, each once, in the sizes of the variant that the template chose.
void OrderFaceItem::componentComplete() {
    TappableItem::componentComplete();
    // A reader hears the card by its date and names, as the template's accessible name said it.
    readers_ = qobject_cast<QQuickAccessibleAttached*>(qmlAttachedPropertiesObject<QQuickAccessibleAttached>(this));
    readers_->setName(spokenName_);
    for (QQuickItem* part : std::initializer_list<QQuickItem*>{date_, lunar_, stage_, owner_, roles_[0], people_[0],
                                                               roles_[1], people_[1]})
        completePart(part);
    complete_ = true;
    if (figures_)
        makeFooter();
    layOut();
}

void OrderFaceItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    TappableItem::geometryChange(newGeometry, oldGeometry);
    shadow_->setSize(newGeometry.size());
    if (newGeometry.width() != oldGeometry.width() && !nameWidthGiven_)
        Q_EMIT nameWidthChanged();
    layOut();
}

void OrderFaceItem::layOut() {
    layOutTop();
    layOutNames();
    layOutFooter();
}

// The date at the left and the owner's letter at the right, with the stage before it; the lunar date follows the date
// where it stays clear of the stage, or of the owner's place where there is no stage.
void OrderFaceItem::layOutTop() {
    if (!complete_ || showing_)
        return;
    const double inset = this->inset(), top = compact_ ? 10 : 13;
    date_->setPosition({inset, top});
    owner_->setPosition({width() - inset - owner_->width(), top + (date_->height() - owner_->height()) / 2});
    stage_->setPosition({owner_->x() - stage_->width() - gap, owner_->y()});
    lunar_->setPosition({inset + date_->width() + gap, top + 1});
    const double end = QQuickItemPrivate::get(stage_)->explicitVisible ? stage_->x() : owner_->x();
    lunar_->setVisible(lunar_->x() + lunar_->width() < end);
}

// The names elide, and are laid out once the card's width and the template's bindings on it have settled.
void OrderFaceItem::layOutNames() {
    if (!complete_ || showing_)
        return;
    names_->setY(nameTop());
    polish();
}

void OrderFaceItem::makeFooter() {
    if (footer_)
        return;
    footer_ = std::make_unique<Footer>(footerPlace_);
    footer_->hotel->setSize(compact_ ? themeValues().tiny : themeValues().small);
    fillFooter();
    for (QQuickItem* part : std::initializer_list<QQuickItem*>{footer_->hotelIcon, footer_->hotel,
                                                               footer_->quoteCaption, footer_->quote, footer_->share})
        completePart(part);
    layOutFooter();
}

// The figures first, so that the hotel is laid out once, in the width that they leave it.
void OrderFaceItem::fillFooter() {
    if (!footer_ || showing_)
        return;
    footer_->quote->setText(quote_);
    footer_->share->setText(share_);
    layOutFooter();
    footer_->hotelIcon->setVisible(!hotel_.isEmpty());
}

// From the right: the share, the quote and its caption, and the hotel in what they leave, after its icon.
void OrderFaceItem::layOutFooter() {
    if (!complete_ || showing_ || !footer_)
        return;
    const double height = compact_ ? 34 : 44, width = this->width() - 2 * inset();
    footerPlace_->setPosition({inset(), this->height() - height});
    footerPlace_->setSize({width, height});
    footer_->rule->setWidth(width);
    footer_->hotelIcon->setY((height - footer_->hotelIcon->height()) / 2);
    for (TextItem* text :
         {static_cast<TextItem*>(footer_->hotel), footer_->quoteCaption, footer_->quote, footer_->share})
        text->setHeight(height);
    footer_->share->setX(width - footer_->share->width());
    footer_->quote->setX(footer_->share->x() - footer_->quote->width() - 8);
    footer_->quoteCaption->setX(footer_->quote->x() - footer_->quoteCaption->width() - 3);
    polish();
}

// The texts that elide in a width that follows the card's, each laid out once in the width that it ends with: a card
// is bound before its list gives it its width, and a template's bindings on that width follow it afterwards.
void OrderFaceItem::updatePolish() {
    TappableItem::updatePolish();
    if (!complete_)
        return;
    const double nameWidth = this->nameWidth() - nameIndent;
    for (int line = 0; line < 2; ++line) {
        people_[line]->setWidth(nameWidth);
        people_[line]->setText(shownNames_[line]);
    }
    if (footer_) {
        footer_->hotel->setWidth(std::max(0.0, footer_->quoteCaption->x() - footer_->hotel->x() - 8));
        footer_->hotel->setText(hotel_);
    }
}

} // namespace tavo
