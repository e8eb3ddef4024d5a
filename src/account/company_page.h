// The company's name, phone, address, signature and logo. Administrators and the owner may change them.
#pragma once

#include "shell/page.h"

namespace tavo {

class 公司基本信息页面 : public UiBase {
public:
    公司基本信息页面();

    void 设置field的数据为cfg的();

private:
    /// False when the texts cannot be saved as they stand.
    bool 保存();
    void 设置新logo();
    Task<> cropLogo(QString path);
    Task<> replaceLogo(QImage logo);
    Task<> showLogo(bool 强制重新加载);

    ui::Image 公司LOGO = child("公司LOGO");
    ui::Field 公司名称 = child("公司名称");
    ui::Field 公司电话 = child("公司电话");
    ui::Field 公司地址 = child("公司地址");
    ui::Field 公司签名 = child("公司签名");
    ui::Button 保存btn = child("保存btn");
    ui::Button 更换企业LOGO = child("更换企业LOGO");
};

} // namespace tavo
