// The base of the grid cells that show one picture, panorama or video as a thumbnail.
#pragma once

#include "data/plan.h"
#include "toolkit/cell.h"

namespace tavo {

class MediaTile : public ui::Cell {
protected:
    explicit MediaTile(const ui::Item& parent) : Cell(parent, "方案预览/素材缩略图") {}

    /// Back to the placeholder, with the badge of this kind.
    void reset(查看素材类型 kind, const QString& panoramaName = {}) const {
        缩略图.setPicture({});
        全景图.setVisible(kind == 查看素材类型::全景图);
        视频.setVisible(kind == 查看素材类型::视频);
        全景图text.setText(panoramaName);
    }

    ui::Button 自身btn = root();
    ui::Button 删除BTN = child("删除BTN");
    ui::Image 缩略图 = child("缩略图");

private:
    ui::Item 全景图 = child("全景图标记");
    ui::Item 视频 = child("视频标记");
    ui::Label 全景图text = child("全景图text");
};

} // namespace tavo
