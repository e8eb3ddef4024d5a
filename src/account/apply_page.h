// Sends an application to join an enterprise, and shows it until an administrator has decided.
#pragma once

#include "account/join_requests.h"
#include "shell/page.h"

namespace tavo {

class 申请加入企业 : public UiBase {
public:
    申请加入企业();

    void 加入企业被拒绝(const QString& 企业tel);

    /// Logs in again. While the application still waits, the refused login leads back to this page.
    static void 刷新登录信息看看是不是加入成功了();

private:
    void onShow() override;
    void onHide() override { whileShown_.reset(); }

    Task<> load();
    bool checkForm();
    Task<> 发送加入申请();
    Task<> 发送撤销加入申请(bool 手动退出需要通知管理员);
    void showPending(const JoinApplication& application);

    /// The page shows that it is waiting for as long as the result lives.
    [[nodiscard]] auto busy();

    ui::Item 申请 = child("申请");
    ui::Item 申请中 = child("申请中");
    ui::Button 申请btn = child("申请btn");
    ui::Button 撤销btn = child("撤销btn");
    ui::Field 企业号 = child("企业号");
    ui::Field 您姓名 = child("您姓名");
    ui::Label 内容 = child("内容");
    ui::Label 企业号_错误 = child("企业号行/错误提示");
    ui::Label 您姓名_错误 = child("您姓名行/错误提示");
    Lifetime whileShown_;
};

} // namespace tavo
