// Edits the storefront's name, introduction, phone, address and three pictures. They are published by the next sync.
#pragma once

#include "share/storefront_pictures.h"
#include "shell/page.h"

namespace tavo {

class 小程序信息编辑页面 : public UiBase {
public:
    小程序信息编辑页面();

private:
    using Flag = bool 小程序数据::*;

    /// Gives the action that marks an item as unsynced, in the record and beside its control.
    Action bindMark(const QString& control, Flag synced);
    void bindText(const QString& name, QString 小程序数据::* value, Flag synced);
    void bindPicture(const QString& button, const ui::Image& image, 图类型 kind);

    Task<> loadPictures();
    Task<> 裁剪图(QString file, 图类型 kind, std::function<void(const Picture&)> done);

    ui::Image 小程序logo = child("小程序logo");
    ui::Image 分享封面 = child("分享封面");
    ui::Image 背景图 = child("背景图");
};

} // namespace tavo
