// Turns one plan into a card for a WeChat contact, with the texts that the mini program shows beside its media.
#pragma once

#include "data/plan.h"
#include "platform/picture.h"
#include "shell/page.h"

namespace tavo {

class 单方案分享页面 : public UiBase {
public:
    /// The cover may be null.
    单方案分享页面(const Picture& cover, std::shared_ptr<方案信息类> plan);

private:
    Task<> 执行分享();
    Task<> send();

    ui::Image 封面 = child("封面");
    ui::Button 分享 = child("分享");
    ui::Field 名称 = child("名称");
    ui::Field 报价 = child("报价");
    ui::Field 场地 = child("场地");
    ui::Field 介绍 = child("介绍");

    std::shared_ptr<方案信息类> fa;
};

} // namespace tavo
