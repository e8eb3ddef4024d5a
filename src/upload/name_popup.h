// Asks for one name: of a business, a tag or a panorama.
#pragma once

#include "shell/popup.h"

namespace tavo {

class 标签信息修改与创建全屏弹窗 : public Popup {
public:
    using Named = std::function<void(const QString& name)>;

    /// `完成回调` gets a name that is neither empty nor `默认值`, and runs only while `owner` lasts.
    标签信息修改与创建全屏弹窗(const Lifetime& owner, const QString& 标题, const QString& 默认值, Named 完成回调,
                               const QString& inputField提示);

private:
    ui::Field inputField = child("inputField");
    ui::Button 取消 = child("取消");
    ui::Button 确认 = child("确认");
    ui::Label 标题t = child("标题t");
};

} // namespace tavo
