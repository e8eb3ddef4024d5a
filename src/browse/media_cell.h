// A row of the plan preview: one picture, video or panorama. A tap opens it and a double tap likes it.
#pragma once

#include "browse/likes.h"
#include "toolkit/cell.h"
#include "toolkit/gesture.h"

namespace tavo {

class 方案预览;

/// Its object is named after its item: "图片_3".
class 展示方案图 : public ui::Cell {
public:
    展示方案图(const ui::Item& parent, 方案预览& page, 查看素材类型 kind);

private:
    void ScrollCellIndex(int idx) override;
    Task<> loadThumbnail();
    void 设置图片(const QImage& T);

    PlanItem item() const;
    bool ready() const { return row() >= 0 && !原图.picture().isNull(); }
    void open();
    void onDoubleTap(QPointF point);

    方案预览& page_;
    查看素材类型 素材类型;

    ui::Image 原图 = child("原图");
    ui::Item Mask = child("Mask");
    ui::Item 加载中 = child("加载中");
    ui::Label 全景图标;
    LikeToggle 点赞心;
    ui::Gesture taps_;
};

} // namespace tavo
