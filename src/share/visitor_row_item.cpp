/*
 * The constructor builds the parts and ties their look to their texts, so whoever fills the row
 * only sets texts. place() then computes the layout from the current sizes. It measures the column
 * at the end first, since the nickname and phone get the width that is left.
 */
#include "share/visitor_row_item.h"

#include "toolkit/picture_item.h"
#include "toolkit/tappable_item.h"
#include "toolkit/text_item.h"
#include "toolkit/theme_values.h"

namespace tavo {
namespace {

constexpr double inset = 14, avatarSide = 48;

} // namespace

VisitorRowItem::VisitorRowItem(QQuickItem* parent)
    : RowItem(parent),
      open_(part<ui::TappableItem>(this, "进入查看", Size::fixed)),
      avatar_(part<ui::ThemedPictureItem>(this, "头像", Size::fixed)),
      nickname_(part<ui::CardTitleItem>(this, "微信昵称")),
      phone_(part<ui::CaptionItem>(this, "手机号")),
      heart_(part<ui::IconItem>(this, nullptr, Size::fixed)),
      count_(part<ui::TextItem>(this, "点赞数量")),
      time_(part<ui::CaptionItem>(this, "点赞时间")) {
    const ui::ThemeValues& theme = ui::themeValues();
    setImplicitHeight(78);
    makeCard(*open_);
    makePicture(*avatar_, avatarSide / 2, "person");
    avatar_->setSize({avatarSide, avatarSide});
    nickname_->setSize(theme.body);
    heart_->setName("favorite");
    heart_->setSize(16);
    count_->setBold(true);
    time_->setSize(theme.tiny);
    connect(nickname_, &QQuickText::textChanged, this, [this] { open_->setText(nickname_->text()); });
    // The phone's presence changes the height of the text group, so the row is laid out again and
    // a lone nickname is centred by itself.
    connect(phone_, &QQuickText::textChanged, this, [this] {
        phone_->setVisible(!phone_->text().isEmpty());
        replace();
    });
    // No change has been signalled yet, so the empty phone is hidden by hand, just as the count is
    // painted once below.
    phone_->setVisible(false);
    // No likes is told in a quieter colour.
    const auto paintCount = [this] {
        const QColor colour = count_->text() == "0" ? ui::themeValues().faint : ui::themeValues().accent;
        count_->setColor(colour);
        heart_->setColor(colour);
    };
    connect(count_, &QQuickText::textChanged, this, paintCount);
    paintCount();
}

// The avatar stands at the start, the nickname over the phone beside it, and the likes over the time at the end, as
// wide as the wider of the two, each group centred in the height.
void VisitorRowItem::place() {
    const double inner = height() - 2 * inset;
    open_->setSize(size());
    // In a row 78 high, inner is 50, so the avatar's top lies at 14 + 1 = 15.
    avatar_->setPosition({inset, inset + roundHalfUp((inner - avatarSide) / 2)});

    // Rounded up, so that a fraction of a pixel does not cut the text short.
    time_->setWidth(std::ceil(time_->implicitWidth()));
    const double likesWidth = heart_->width() + 4 + count_->width();
    const double likesHeight = std::max(heart_->height(), count_->height());
    // If the likes are 29.3 wide and the time 80, the span is 80, and the likes start 80 - 30 = 50
    // into it, which aligns them to the end.
    const double span = std::max(std::ceil(likesWidth), time_->width());
    const double sideX = width() - inset - span;
    const double sideY = inset + roundHalfUp((inner - (likesHeight + 4 + time_->height())) / 2);
    const double likesX = sideX + span - std::ceil(likesWidth);
    heart_->setPosition({likesX, sideY + ui::centreOf(likesHeight) - ui::centreOf(heart_->height())});
    count_->setPosition({likesX + heart_->width() + 4, sideY});
    time_->setPosition({sideX, sideY + likesHeight + 4});

    const double textX = inset + avatarSide + ui::themeValues().gap;
    const double textWidth = sideX - ui::themeValues().gap - textX;
    nickname_->setWidth(textWidth);
    phone_->setWidth(textWidth);
    // Asks for the text rather than for visibility, because an item in Qt Quick also counts as
    // invisible while a parent is hidden. Without a phone, neither its height nor the gap of 2 is
    // counted.
    const double textHeight = nickname_->height() + (!phone_->text().isEmpty() ? 2 + phone_->height() : 0);
    const double textY = inset + roundHalfUp((inner - textHeight) / 2);
    nickname_->setPosition({textX, textY});
    phone_->setPosition({textX, textY + nickname_->height() + 2});
}

} // namespace tavo
