// The white card of an order places its parts by what they show, and shows what it is given each time it is given.
#include "orders/order_face_item.h"
#include "orders/wiring.h"
#include "toolkit/stage.h"
#include "toolkit/theme_values.h"

#include <QSignalSpy>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickrectangle_p.h>

#include <map>

namespace tavo::test {
namespace {

const OrderFaceItem::Shown order{
    .date = "2024年5月1日",
    .lunar = "三月廿三",
    .firstName = "陈一",
    .secondName = "林二",
    .owner = "诺",
    .stage = "报价确认",
    .hotel = "湖畔酒店",
    .quote = "12000",
    .share = "已收 42%",
    .spokenName = "2024年5月1日 陈一 林二",
};

double rightOf(const QQuickItem* item) {
    return item->x() + item->width();
}

class OrderFaceTest : public Stage {
protected:
    OrderFaceTest() { registerOrderTypes(); }

    OrderFaceItem& make(const QByteArray& qml = "OrderFace { width: 358 }") {
        face_ = build(qml);
        auto* face = qobject_cast<OrderFaceItem*>(face_.quickItem());
        if (!face)
            throw std::runtime_error("not an order's face");
        return *face;
    }

    /// As the next frame shows it.
    QQuickItem* part(const char* name) const {
        face_.quickItem()->ensurePolished();
        return face_.quickItem()->findChild<QQuickItem*>(name);
    }
    bool shows(const char* name) const { return QQuickItemPrivate::get(part(name))->explicitVisible; }

private:
    ui::Item face_;
};

// The lunar date stays where it ends before the stage, or before the owner's letter where the order has no stage.
TEST_F(OrderFaceTest, TheLunarDateHidesWhereItWouldReachTheStageOrTheOwner) {
    OrderFaceItem& face = make();
    face.show(order);
    ASSERT_TRUE(shows("农历"));
    const QQuickItem* date = part("日期");
    EXPECT_DOUBLE_EQ(part("农历")->x(), rightOf(date) + 6);
    EXPECT_DOUBLE_EQ(rightOf(part("档期归属人")), 358 - 16);
    EXPECT_DOUBLE_EQ(rightOf(part("小标签")), part("档期归属人")->x() - 6);
    const double lunarEnd = rightOf(part("农历")), stageWidth = part("小标签")->width(), inset = 16, owner = 22;

    const struct {
        double ownerClearance; // Between the lunar date's end and the owner's letter.
        QString stage;
        bool shown;
    } cases[] = {
        {0.5, "", true},
        {-0.5, "", false},
        {stageWidth + 6 + 0.5, "报价确认", true},
        {stageWidth + 6 - 0.5, "报价确认", false},
        {0.5, "报价确认", false},
    };
    for (const auto& [clearance, stage, shown] : cases) {
        OrderFaceItem::Shown now = order;
        now.stage = stage;
        face.show(now);
        face.setWidth(lunarEnd + clearance + owner + inset);
        EXPECT_EQ(shows("农历"), shown) << clearance << ' ' << stage.toStdString();
        EXPECT_EQ(shows("小标签"), !stage.isEmpty());
    }
}

// A stage shows in its own colour, on a pale plate of it; an order without one shows none.
TEST_F(OrderFaceTest, TheStageShowsInItsColour) {
    OrderFaceItem& face = make();
    const std::pair<QString, QColor> stages[] = {
        {"意向", QColor(0xA8, 0x72, 0x0F)},   {"报价确认", QColor(0x2F, 0x66, 0xC9)},
        {"待执行", QColor(0x7A, 0x4B, 0xC2)}, {"完成", ui::themeValues().income},
        {"未结清", ui::themeValues().accent}, {"改期", ui::themeValues().secondary},
    };
    for (const auto& [stage, tone] : stages) {
        OrderFaceItem::Shown now = order;
        now.stage = stage;
        face.show(now);
        EXPECT_TRUE(shows("小标签"));
        EXPECT_EQ(part("小标签")->property("tone").value<QColor>(), tone) << stage.toStdString();
        QColor plate = tone;
        plate.setAlphaF(0.13f);
        EXPECT_EQ(part("小标签")->property("color").value<QColor>(), plate) << stage.toStdString();
    }
    face.show({.date = "未关联订单", .named = false});
    EXPECT_FALSE(shows("小标签"));
}

// From the right: the share, the quote and its caption; the hotel takes what they leave, and all of it follows the
// figures of the order shown last.
TEST_F(OrderFaceTest, TheFiguresLineUpFromTheRightAndTheHotelTakesTheRest) {
    OrderFaceItem& face = make();
    for (const QString& share : {"已收 42%", "已收 100%", "已收 ***"}) {
        OrderFaceItem::Shown now = order;
        now.share = share;
        now.hotel = share == "已收 ***" ? "" : "湖畔酒店";
        face.show(now);
        const QQuickItem* footer = part("已收百分比")->parentItem();
        EXPECT_EQ(footer->position(), QPointF(16, 146 - 44));
        EXPECT_EQ(footer->width(), 358 - 32);
        EXPECT_EQ(part("已收百分比")->property("text").toString(), share);
        EXPECT_DOUBLE_EQ(rightOf(part("已收百分比")), footer->width());
        EXPECT_DOUBLE_EQ(rightOf(part("报价")) + 8, part("已收百分比")->x());
        const QQuickItem* caption = footer->childItems().at(3);
        EXPECT_EQ(caption->property("text").toString(), "报价");
        EXPECT_DOUBLE_EQ(rightOf(caption) + 3, part("报价")->x());
        EXPECT_EQ(part("酒店")->x(), 16);
        EXPECT_DOUBLE_EQ(rightOf(part("酒店")) + 8, caption->x());
        EXPECT_EQ(part("酒店")->property("text").toString(), now.hotel);
        EXPECT_EQ(shows("酒店图标"), !now.hotel.isEmpty()) << share.toStdString();
    }
    face.setWidth(300);
    EXPECT_DOUBLE_EQ(rightOf(part("已收百分比")), 300 - 32);
}

// A card without figures makes none, and makes them with what it was given once they are asked for.
TEST_F(OrderFaceTest, FiguresAreMadeOnlyWhileTheyShow) {
    OrderFaceItem& face = make("OrderFace { width: 358; figures: false }");
    face.show(order);
    for (const char* name : {"酒店", "报价", "已收百分比", "酒店图标"})
        EXPECT_FALSE(part(name)) << name;
    face.setFigures(true);
    EXPECT_EQ(part("报价")->property("text").toString(), "12000");
    EXPECT_EQ(part("酒店")->property("text").toString(), "湖畔酒店");
    const QPointer<QQuickItem> quote = part("报价");
    face.setFigures(false);
    EXPECT_FALSE(quote->parentItem()); // Off the card at once, before it goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(quote);
    EXPECT_FALSE(part("报价"));
}

// The date list's variant is smaller throughout; a template may narrow the names or move them, as the visit card does.
TEST_F(OrderFaceTest, TheVariantAndTheTemplateSizeAndPlaceTheNames) {
    const struct {
        QByteArray qml;
        double height, inset, top, nameWidth;
        int dateSize;
        QString role;
    } cases[] = {
        {"OrderFace { width: 358 }", 146, 16, 44, 358 - 32 - 42, 16, "新郎"},
        {"OrderFace { width: 358; compact: true }", 114, 12, 34, 358 - 24 - 42, 14, "新郎:"},
        {"OrderFace { width: 358; nameWidth: 200; nameTop: 60 }", 146, 16, 60, 200 - 42, 16, "新郎"},
    };
    for (const auto& [qml, height, inset, top, nameWidth, dateSize, role] : cases) {
        OrderFaceItem& face = make(qml);
        face.show(order);
        EXPECT_EQ(face.height(), height) << qml.data();
        EXPECT_EQ(part("日期")->x(), inset);
        EXPECT_EQ(part("日期")->property("size").toInt(), dateSize);
        EXPECT_EQ(part("人名")->y(), top);
        EXPECT_EQ(part("第一人名")->x(), inset + 42);
        EXPECT_EQ(part("第一人名")->width(), nameWidth) << qml.data();
        EXPECT_EQ(part("人名")->childItems().at(0)->property("text").toString(), role);
    }
}

// A card is bound before its list gives it its width, and a template's bindings on that width follow: the texts that
// elide in it are laid out once, in the width that they end with.
TEST_F(OrderFaceTest, TheTextsThatElideAreLaidOutOnceTheWidthHasSettled) {
    OrderFaceItem& face = make("OrderFace { }");
    std::map<QString, std::unique_ptr<QSignalSpy>> layouts;
    for (const char* name : {"第一人名", "第二人名", "酒店"}) {
        QQuickItem* text = face.findChild<QQuickItem*>(name);
        ASSERT_TRUE(text) << name;
        layouts[name] = std::make_unique<QSignalSpy>(text, SIGNAL(lineLaidOut(QQuickTextLine*)));
        ASSERT_TRUE(layouts[name]->isValid());
    }
    face.show(order);
    face.setWidth(358);
    face.setNameWidth(250);
    face.setNameWidth(240);
    EXPECT_EQ(part("第一人名")->width(), 240 - 42);
    EXPECT_EQ(part("第二人名")->property("text").toString(), "林二");
    EXPECT_EQ(part("酒店")->property("text").toString(), "湖畔酒店");
    for (const auto& [name, spy] : layouts)
        EXPECT_EQ(spy->size(), 1) << name.toStdString();
}

// Another member's order is grey, flat and takes no taps; shown again as one's own, it is a white card once more. A
// visit without an order shows no names.
TEST_F(OrderFaceTest, AMaskedOrderIsGreyAndFlatUntilAnOpenOneIsShown) {
    OrderFaceItem& face = make();
    const auto* shadow = qobject_cast<QQuickRectangle*>(face.childItems().at(1));
    ASSERT_TRUE(shadow);
    ASSERT_EQ(shadow->z(), -2);
    for (const bool masked : {true, false, true}) {
        OrderFaceItem::Shown now = order;
        now.masked = masked;
        face.show(now);
        EXPECT_EQ(face.masked(), masked);
        EXPECT_EQ(face.isEnabled(), !masked);
        EXPECT_EQ(shadow->isVisible(), !masked);
        EXPECT_EQ(face.color(), masked ? QColor(0xE5, 0xE5, 0xE5, 0x80) : QColor(Qt::white));
    }
    EXPECT_TRUE(face.named());
    face.show({.date = "未关联订单", .named = false, .owner = "诺"});
    EXPECT_FALSE(face.named());
    EXPECT_FALSE(shows("人名"));
    EXPECT_FALSE(shows("小标签"));
    EXPECT_EQ(part("第一人名")->property("text").toString(), "");
}

} // namespace
} // namespace tavo::test
