// A share in the list of shares: its kind, time and sharer, its first picture beside what it shares, and how long it
// is still valid, with the button that shares it again.
#pragma once

#include "share/row_item.h"

#include <QPointer>

class QQmlComponent;
class QQuickRectangle;

namespace tavo {
namespace ui {
class AvatarItem;
class ButtonItem;
class IconItem;
class ThemedPictureItem;
class TagItem;
class TappableItem;
class TextItem;
} // namespace ui

/// `ShareRecordRowItem`: the whole row is tapped to open the share, and dims what it shares while it cannot be
/// opened. An order's `stage` shows in a tag made from `stageTag`, made only while there is a stage. Its parts are
/// named as the row's class finds them: "进入查看", "类型", "分享时间", "归属人", "首张预览图", "内容1", "内容2",
/// "素材数量", "剩余时间", "剩余天数", "分享", and the tag's own name.
class ShareRecordRowItem : public RowItem {
    Q_OBJECT
    Q_PROPERTY(QString stage READ stage WRITE setStage NOTIFY stageChanged)
    Q_PROPERTY(QQmlComponent* stageTag MEMBER stageTag_ NOTIFY stageTagChanged)

public:
    explicit ShareRecordRowItem(QQuickItem* parent = nullptr);

    QString stage() const { return stage_; }
    void setStage(const QString& stage);

Q_SIGNALS:
    void stageChanged();
    void stageTagChanged();

protected:
    void componentComplete() override;
    void place() override;

private:
    void showStage();

    ui::TappableItem* open_;
    ui::TagItem* kind_;
    ui::TextItem* sharedAt_;
    ui::AvatarItem* owner_;
    QQuickItem* subject_; ///< Dimmed as a whole.
    ui::ThemedPictureItem* preview_;
    ui::TextItem* title_;
    ui::TextItem* details_;
    ui::IconItem* materialIcon_;
    ui::TextItem* materials_;
    ui::TextItem* materialsWord_;
    QQuickRectangle* rule_;
    ui::TextItem* validity_;
    ui::TextItem* daysLeft_;
    ui::ButtonItem* share_;
    QPointer<QQuickItem> stageItem_;
    QQmlComponent* stageTag_ = nullptr;
    QString stage_;
};

} // namespace tavo
