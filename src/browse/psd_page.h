// Shows the preview of an official plan's PSD file, and opens the file's download link outside the app.
#pragma once

#include "data/plan.h"
#include "shell/page.h"

namespace tavo {

class psd图查看 : public UiBase {
public:
    explicit psd图查看(std::shared_ptr<方案信息类> plan);

private:
    Task<> loadPreview();
    Task<> fetchLink();
    Task<> 查看();

    ui::Image 预览图 = child("预览图");
    ui::Label fzname = child("fzname");
    ui::Button 查看按钮 = child("查看");

    std::shared_ptr<方案信息类> F;
    bool 获取外联中 = false;
};

} // namespace tavo
