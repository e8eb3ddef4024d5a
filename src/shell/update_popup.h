// Shows how far the download of an update has come. It cannot be dismissed.
#pragma once

#include "shell/popup.h"

namespace tavo {

class 安卓更新下载 : public Popup {
public:
    /// Of its template, and of its object on the popup layer.
    static constexpr const char* name = "安卓更新下载";

    安卓更新下载();

    void 设置进度(float 零到一百);

private:
    ui::Label 下载进度文字 = child("下载进度文字");
    ui::Item 进度条 = child("进度条");
};

} // namespace tavo
