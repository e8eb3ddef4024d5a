// Lists the devices that are bound to the account, and removes one to make room for this one.
#pragma once

#include "shell/page.h"

namespace tavo {

class 修改移动端设备 : public UiBase {
public:
    修改移动端设备();

private:
    Task<> 初始化设备();
    void 移除设备(const ui::Item& 行);
    static void 重新登陆Func();

    ui::Button 重新登陆 = child("重新登陆");
    ui::Item Content = child("Content");
    ui::Item 加载中 = child("加载中");
};

} // namespace tavo
