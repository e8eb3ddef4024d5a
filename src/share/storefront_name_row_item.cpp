/*
 * Builds the parts of the row once and lays them out from the outside in: the logo's fixed width
 * and the end parts settle how much room is left for the name and time. The time affects the
 * layout by being shown or hidden, so a change of its text asks for a new placement.
 */
#include "share/storefront_name_row_item.h"

#include "toolkit/picture_item.h"
#include "toolkit/text_item.h"
#include "toolkit/theme_values.h"

#include <cmath>

namespace tavo {
namespace {

constexpr double logoSide = 56, lineGap = 2;

} // namespace

StorefrontNameRowItem::StorefrontNameRowItem(QQuickItem* parent)
    : RowItem(parent),
      logo_(part<ui::ThemedPictureItem>(this, "小程序logoRaW", Size::fixed)),
      name_(part<ui::CardTitleItem>(this, "公司名称")),
      time_(part<ui::CaptionItem>(this, "同步时间")),
      edit_(part<ui::CaptionItem>(this)),
      chevron_(part<ui::IconItem>(this, nullptr, Size::fixed)) {
    makePicture(*logo_, logoSide / 2, "storefront");
    logo_->setSize({logoSide, logoSide});
    time_->setSize(ui::themeValues().tiny);
    time_->setVisible(false);
    // Visibility follows the text, and the name must move as well, since it is centred alone when
    // there is no time.
    connect(time_, &QQuickText::textChanged, this, [this] {
        time_->setVisible(!time_->text().isEmpty());
        replace();
    });
    edit_->setText("编辑");
    chevron_->setName("chevron_right");
    chevron_->setSize(20);
    chevron_->setColor(ui::themeValues().faint);
}

// The logo stands at the start, "编辑" and the chevron at the end, and the name over the time between them, each
// centred in the height on a whole pixel.
void StorefrontNameRowItem::place() {
    // In a row 81 high, a part 20 high gets 30.5, rounded up to 31.
    const auto middle = [this](const QQuickItem& part) { return roundHalfUp((height() - part.height()) / 2); };
    chevron_->setPosition({width() - chevron_->width(), middle(*chevron_)});
    // Rounded up, since a width below the implicit one could cut the text: 27.3 becomes 28.
    edit_->setWidth(std::ceil(edit_->implicitWidth()));
    edit_->setPosition({chevron_->x() - edit_->width(), middle(*edit_)});

    const double textX = logoSide + ui::themeValues().gap;
    const double textWidth = edit_->x() - ui::themeValues().gap - textX;
    // Widths come before heights, because a text that wraps takes its height from its width.
    name_->setWidth(textWidth);
    time_->setWidth(textWidth);
    // With a name 22 high and a time 16 high the block is 40, and starts at 20 in a row of 80.
    // Without the time it is 22 and starts at 29.
    const double textHeight = name_->height() + (time_->isVisible() ? lineGap + time_->height() : 0);
    const double textY = roundHalfUp((height() - textHeight) / 2);
    name_->setPosition({textX, textY});
    time_->setPosition({textX, textY + name_->height() + lineGap});
}

} // namespace tavo
