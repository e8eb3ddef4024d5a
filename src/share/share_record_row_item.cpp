/*
 * Builds and lays out one share record's row. The constructor makes the lasting parts and sets the
 * looks that do not depend on the record; texts and stage arrive later and ask for a new placing
 * through `RowItem`. Only the stage's tag comes from a component, and it exists just while there
 * is a stage to show. `place` works from top to bottom, as the height of each band gives the
 * position of the next.
 */
#include "share/share_record_row_item.h"

#include "toolkit/button_item.h"
#include "toolkit/picture_item.h"
#include "toolkit/plate_item.h"
#include "toolkit/text_item.h"
#include "toolkit/theme_values.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QtQuick/private/qquickrectangle_p.h>

namespace tavo {
namespace {

constexpr double inset = 14, previewWidth = 96, previewHeight = 76;

} // namespace

// The names are those by which `分享记录cell` looks up its children, so both must change together.
// `subject_` has to exist before the parts that take it as their parent.
ShareRecordRowItem::ShareRecordRowItem(QQuickItem* parent)
    : RowItem(parent),
      open_(part<ui::TappableItem>(this, "进入查看", Size::fixed)),
      kind_(part<ui::TagItem>(this, "类型")),
      sharedAt_(part<ui::CaptionItem>(this, "分享时间")),
      owner_(part<ui::AvatarItem>(this, "归属人", Size::fixed)),
      subject_(part<QQuickItem>(this, nullptr, Size::fixed)),
      preview_(part<ui::ThemedPictureItem>(subject_, "首张预览图", Size::fixed)),
      title_(part<ui::CardTitleItem>(subject_, "内容1")),
      details_(part<ui::CaptionItem>(subject_, "内容2")),
      materialIcon_(part<ui::IconItem>(subject_, nullptr, Size::fixed)),
      materials_(part<ui::CaptionItem>(subject_, "素材数量")),
      materialsWord_(part<ui::CaptionItem>(subject_, nullptr, Size::fixed)),
      rule_(part<QQuickRectangle>(this, nullptr, Size::fixed)),
      validity_(part<ui::CaptionItem>(this, "剩余时间")),
      daysLeft_(part<ui::CaptionItem>(this, "剩余天数")),
      share_(part<ui::ButtonItem>(this, "分享", Size::fixed)) {
    const ui::ThemeValues& theme = ui::themeValues();
    setImplicitHeight(182);
    makeCard(*open_);
    open_->setDimsWhenDisabled(false);
    // The card does not dim as a whole when it is disabled; only the picture and texts in
    // `subject_` fade, so the kind, time, sharer and validity stay fully legible.
    connect(open_, &QQuickItem::enabledChanged, this, [this] { subject_->setOpacity(open_->isEnabled() ? 1 : 0.55); });
    // Follows the text, because a reused row can change from an order to a plan. Anything but "订单"
    // gets the accent.
    connect(kind_, &ui::PlateItem::textChanged, this,
            [this] { kind_->setTone(kind_->text() == "订单" ? ui::themeValues().income : ui::themeValues().accent); });
    sharedAt_->setSize(theme.tiny);
    owner_->setSize(24);
    makePicture(*preview_, 10, {});
    preview_->setSize({previewWidth, previewHeight});
    title_->setSize(theme.body);
    details_->setSize(14);
    materialIcon_->setName("photo_library");
    materialIcon_->setSize(14);
    materialIcon_->setColor(theme.faint);
    materials_->setSize(theme.tiny);
    materialsWord_->setSize(theme.tiny);
    materialsWord_->setText("个素材");
    rule_->setColor(theme.hairline);
    rule_->setHeight(1);
    validity_->setSize(theme.tiny);
    // The days left, a size larger than the words before them, or nothing once the share has expired.
    daysLeft_->setSize(theme.tiny);
    daysLeft_->setVisible(false);
    connect(daysLeft_, &QQuickText::textChanged, this, [this] {
        const bool shown = !daysLeft_->text().isEmpty();
        daysLeft_->setSize(shown ? 14 : ui::themeValues().tiny);
        daysLeft_->setVisible(shown);
        // The hidden state is not among the changes that `follow` watches, so the row asks for the
        // placing itself.
        replace();
    });
    share_->setGivenImplicitHeight(32);
    share_->setCompact(true);
    share_->setKind("tint");
    share_->setGlyph("share");
    share_->setText("再次分享");
}

void ShareRecordRowItem::componentComplete() {
    RowItem::componentComplete();
    // A stage set while the row was being created has only been stored so far; its tag is made
    // here.
    showStage();
}

void ShareRecordRowItem::setStage(const QString& stage) {
    if (stage == stage_)
        return;
    stage_ = stage;
    if (isComponentComplete())
        showStage();
    Q_EMIT stageChanged();
}

// The tag is made for the first stage and let go with the last, as a plan's row has none.
void ShareRecordRowItem::showStage() {
    if (stage_.isEmpty() || !stageTag_) {
        // Let go at once: a stage set again before the deferred deletion makes a tag of its own.
        if (QQuickItem* going = std::exchange(stageItem_, nullptr)) {
            // `deleteLater` leaves the tag alive until control is back in the event loop.
            // Unfollowed and off the scene, it is neither drawn nor able to ask for a placing in
            // the meantime.
            unfollow(going);
            going->setParentItem(nullptr);
            going->deleteLater();
        }
        replace();
        return;
    }
    if (!stageItem_) {
        // Creation is split so that the parent and the text are in place before the tag is
        // completed.
        QObject* made = stageTag_->beginCreate(qmlContext(this));
        stageItem_ = qobject_cast<QQuickItem*>(made);
        // Null when creation failed or gave something other than an item; the row then stays
        // without a tag.
        if (!stageItem_) {
            delete made;
            return;
        }
        // The first parent owns the tag and deletes it with `subject_`, the second puts it on the
        // screen in the coordinates of `subject_`.
        stageItem_->setParent(subject_);
        stageItem_->setParentItem(subject_);
        stageItem_->setProperty("text", stage_);
        stageTag_->completeCreate();
        follow(stageItem_);
    } else {
        stageItem_->setProperty("text", stage_);
    }
    replace();
}

// The kind, the time and the sharer along the top; the picture beside the subject, each centred on the other; a rule;
// and the validity along the bottom, with the button at its end.
void ShareRecordRowItem::place() {
    const double inner = width() - 2 * inset;
    open_->setSize(size());

    // Rounded up, so that a fractional implicit width does not leave the tag narrower than its
    // text.
    kind_->setWidth(std::ceil(kind_->implicitWidth()));
    const double topHeight = std::max({kind_->height(), sharedAt_->height(), owner_->height()});
    // For a band 24 high, a part 17 high is 3.5 short of centre, rounded to 4, and so lies at 14 +
    // 4 = 18.
    const auto alongTop = [&](double height) { return inset + roundHalfUp((topHeight - height) / 2); };
    kind_->setPosition({inset, alongTop(kind_->height())});
    owner_->setPosition({width() - inset - owner_->width(), alongTop(owner_->height())});
    sharedAt_->setPosition({inset + kind_->width() + 8, alongTop(sharedAt_->height())});
    // The time gets what is left between tag and avatar, so both must be placed before it.
    sharedAt_->setWidth(owner_->x() - 8 - sharedAt_->x());

    // Measured within `subject_`, which is itself moved in by the inset, so the inset is not added
    // again.
    const double subjectX = previewWidth + ui::themeValues().gap, subjectWidth = inner - subjectX;
    double stageWidth = 0, stageHeight = 0;
    if (stageItem_) {
        stageItem_->setWidth(std::ceil(stageItem_->implicitWidth()));
        stageWidth = stageItem_->width();
        stageHeight = stageItem_->height();
    }
    // The tag takes its width first and the title the rest, less a gap of 5. Widths are set before
    // heights are read, since a text's height may depend on its width.
    title_->setWidth(stageItem_ ? subjectWidth - 5 - stageWidth : subjectWidth);
    details_->setWidth(subjectWidth);
    const double titleHeight = std::max(title_->height(), stageHeight);
    const double countHeight = std::max({materialIcon_->height(), materials_->height(), materialsWord_->height()});
    const double textHeight = titleHeight + 3 + details_->height() + 3 + countHeight;
    // The taller side sets the height and the other is centred on it. Texts of 22, 18 and 16 with
    // two gaps of 3 make 62, so the picture's 76 counts and the texts start 7 down; texts of 90
    // would move the picture down 7 instead.
    const double middleHeight = std::max(previewHeight, textHeight);
    const double middleTop = inset + topHeight + 10;
    subject_->setPosition({inset, middleTop});
    subject_->setSize({inner, middleHeight});
    preview_->setPosition({0, roundHalfUp((middleHeight - previewHeight) / 2)});
    const double textTop = roundHalfUp((middleHeight - textHeight) / 2);
    title_->setPosition({subjectX, textTop + roundHalfUp((titleHeight - title_->height()) / 2)});
    if (stageItem_)
        stageItem_->setPosition(
            {subjectX + subjectWidth - stageWidth, textTop + roundHalfUp((titleHeight - stageHeight) / 2)});
    details_->setPosition({subjectX, textTop + titleHeight + 3});
    const double countTop = details_->y() + details_->height() + 3;
    // The icon is centred on the line's height, while the count and its word start at the line's
    // top.
    materialIcon_->setPosition(
        {subjectX, countTop + ui::centreOf(countHeight) - ui::centreOf(materialIcon_->height())});
    materials_->setPosition({subjectX + materialIcon_->width() + 4, countTop});
    materialsWord_->setPosition({materials_->x() + materials_->width() + 4, countTop});

    rule_->setPosition({inset, middleTop + middleHeight + 10});
    rule_->setWidth(inner);
    // The bottom band is what the other bands leave. With a top band of 24 and a middle of 76, the
    // rule lies at 14 + 24 + 10 + 76 + 10 = 134, and a row 182 high has 47 left below it.
    const double bottomTop = rule_->y() + rule_->height(), bottomHeight = height() - bottomTop;
    const auto alongBottom = [&](double height) {
        return bottomTop + ui::centreOf(bottomHeight) - ui::centreOf(height);
    };
    daysLeft_->setPosition({inset + validity_->width(), alongBottom(daysLeft_->height())});
    // The two texts can differ in size, so they share a baseline rather than a centre. This needs
    // `daysLeft_` placed first, and it holds for an expired share too, whose hidden days still
    // have a position.
    validity_->setPosition({inset, daysLeft_->y() + daysLeft_->baselineOffset() - validity_->baselineOffset()});
    share_->setPosition({inset + inner - share_->width(), alongBottom(share_->height())});
}

} // namespace tavo
