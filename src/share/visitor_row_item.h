// A visit to the storefront in the list of visits: the visitor's avatar, nickname and phone, the number of their likes
// and the time of the visit.
#pragma once

#include "share/row_item.h"

namespace tavo {
namespace ui {
class IconItem;
class ThemedPictureItem;
class TappableItem;
class TextItem;
} // namespace ui

/// `VisitorRow`: the whole row is tapped to open the visit, and a reader hears the nickname. Its parts are named as
/// the row's class finds them: "进入查看", "头像", "微信昵称", "手机号", "点赞数量", "点赞时间".
class VisitorRowItem : public RowItem {
    Q_OBJECT

public:
    explicit VisitorRowItem(QQuickItem* parent = nullptr);

protected:
    void place() override;

private:
    ui::TappableItem* open_;
    ui::ThemedPictureItem* avatar_;
    ui::TextItem* nickname_;
    ui::TextItem* phone_;
    ui::IconItem* heart_;
    ui::TextItem* count_;
    ui::TextItem* time_;
};

} // namespace tavo
