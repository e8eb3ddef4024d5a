// The storefront's name row at the head of its management page: the logo, the name over the time of the last sync,
// and "编辑" with its chevron at the end.
#pragma once

#include "share/row_item.h"

namespace tavo {
namespace ui {
class IconItem;
class ThemedPictureItem;
class TextItem;
} // namespace ui

/// `StorefrontNameRowItem`: the inside of the card that opens the storefront's information. Its parts are named as
/// the page finds them: "小程序logoRaW", "公司名称", "同步时间". The time shows only while it has a text.
class StorefrontNameRowItem : public RowItem {
    Q_OBJECT

public:
    explicit StorefrontNameRowItem(QQuickItem* parent = nullptr);

protected:
    void place() override;

private:
    ui::ThemedPictureItem* logo_;
    ui::TextItem* name_;
    ui::TextItem* time_;
    ui::TextItem* edit_;
    ui::IconItem* chevron_;
};

} // namespace tavo
