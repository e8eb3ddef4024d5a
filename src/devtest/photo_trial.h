// Tries the activity's photo picker, and two ways of showing what it picked.
#pragma once

#include "shell/page.h"

namespace tavo {

class Test : public UiBase {
public:
    Test();

private:
    static void CallAndroid();
    void CallVexa(const QString& str);
    Task<> ShowImage(QString path);
    Task<> LoadTexturePreview(QString path);

    ui::Button btn = child("btn");
    ui::Image ImageView = child("ImageView");
    ui::Field address_ = child("图片地址");
};

} // namespace tavo
