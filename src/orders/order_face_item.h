// The white card of an order that its cards and rows share: its date, stage, owner and names, and the hotel and the
// figures below them. Pages make a screenful of them and bind them again at each turn of a month, so the card makes,
// places and sizes its parts itself rather than by bindings.
#pragma once

#include "toolkit/plate_item.h"
#include "toolkit/tappable_item.h"

#include <memory>

class QQuickAccessibleAttached;
class QQuickRectangle;

namespace tavo::ui {
class AvatarItem;
class IconItem;
class TextItem;
} // namespace tavo::ui

namespace tavo {

/// `StageTag`: the stage that an order has reached, in the stage's colour; without a stage it is hidden.
class StageTagItem : public ui::TagItem {
    Q_OBJECT

public:
    explicit StageTagItem(QQuickItem* parent = nullptr);
};

/// `OrderFace`: the date in bold and the lunar date beside it, which hides where it would reach the stage or the
/// owner's letter at the right; the couple's names under their roles; and, while `figures`, a footer with the hotel,
/// the quote and the share received. `compact` is the date list's smaller variant. A `masked` card is another member's
/// order as the staff see it: grey and flat. Its children stand over it, and a template may narrow the names
/// (`nameWidth`) or move them (`nameTop`). A screen reader hears `spokenName`.
class OrderFaceItem : public ui::TappableItem {
    Q_OBJECT
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY compactChanged)
    Q_PROPERTY(bool masked READ masked WRITE setMasked NOTIFY maskedChanged)
    Q_PROPERTY(bool figures READ figures WRITE setFigures NOTIFY figuresChanged)
    Q_PROPERTY(double inset READ inset NOTIFY compactChanged)
    Q_PROPERTY(int lineHeight READ lineHeight NOTIFY compactChanged)
    Q_PROPERTY(double nameWidth READ nameWidth WRITE setNameWidth NOTIFY nameWidthChanged)
    Q_PROPERTY(double nameTop READ nameTop WRITE setNameTop NOTIFY nameTopChanged)
    Q_PROPERTY(bool named READ named NOTIFY namedChanged)
    Q_PROPERTY(QString spokenName READ spokenName WRITE setSpokenName NOTIFY spokenNameChanged)
    Q_PROPERTY(QString hotel READ hotel WRITE setHotel NOTIFY hotelChanged)
    Q_PROPERTY(QString quote READ quote WRITE setQuote NOTIFY quoteChanged)
    Q_PROPERTY(QString share READ share WRITE setShare NOTIFY shareChanged)

public:
    /// All that a card shows of an order, set at once so that each text is laid out once.
    struct Shown {
        QString date;
        QString lunar;
        bool named = true; ///< Whether the names and their roles show.
        QString firstName;
        QString secondName;
        QString owner;
        QString stage;
        QString hotel;
        QString quote;
        QString share;
        QString spokenName;
        bool masked = false;
    };

    explicit OrderFaceItem(QQuickItem* parent = nullptr);
    ~OrderFaceItem() override;

    void show(const Shown& shown);

    bool compact() const { return compact_; }
    void setCompact(bool compact);
    bool masked() const { return masked_; }
    void setMasked(bool masked);
    bool figures() const { return figures_; }
    void setFigures(bool figures);
    double inset() const;
    int lineHeight() const { return compact_ ? 21 : 25; }
    /// Unless a template sets them, the names take the card's width within its insets, and stand under the date.
    double nameWidth() const;
    void setNameWidth(double width);
    double nameTop() const;
    void setNameTop(double top);
    bool named() const;
    QString spokenName() const { return spokenName_; }
    void setSpokenName(const QString& name);
    QString hotel() const { return hotel_; }
    void setHotel(const QString& hotel);
    QString quote() const { return quote_; }
    void setQuote(const QString& quote);
    QString share() const { return share_; }
    void setShare(const QString& share);

Q_SIGNALS:
    void compactChanged();
    void maskedChanged();
    void figuresChanged();
    void nameWidthChanged();
    void nameTopChanged();
    void namedChanged();
    void spokenNameChanged();
    void hotelChanged();
    void quoteChanged();
    void shareChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    struct Footer;

    void applyVariant();
    void layOut();
    void layOutTop();
    void layOutNames();
    void makeFooter();
    void layOutFooter();
    void fillFooter();
    void setFigure(QString& figure, const QString& text, void (OrderFaceItem::*changed)());

    QQuickRectangle* shadow_;
    ui::TextItem* date_;
    ui::TextItem* lunar_;
    StageTagItem* stage_;
    ui::AvatarItem* owner_;
    QQuickItem* names_;
    ui::TextItem* roles_[2];
    ui::TextItem* people_[2];
    QQuickItem* footerPlace_;
    std::unique_ptr<Footer> footer_;
    QQuickAccessibleAttached* readers_ = nullptr;
    QString shownNames_[2];
    QString spokenName_;
    QString hotel_;
    QString quote_;
    QString share_;
    double nameWidth_ = 0;
    double nameTop_ = 0;
    bool compact_ = false;
    bool masked_ = false;
    bool figures_ = true;
    bool nameWidthGiven_ = false;
    bool nameTopGiven_ = false;
    bool complete_ = false;
    bool showing_ = false; ///< While `show` sets the parts, which are placed once it is through.
};

/// Makes `OrderFaceItem` and `StageTagItem` types of the module `uri`.
void registerOrderFace(const char* uri);

} // namespace tavo
