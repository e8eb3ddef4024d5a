/*
 * Switches between a form for applying and a panel for an application that is waiting. On opening,
 * load() fetches an existing application and picks the panel, and later sending or withdrawing
 * changes it. The requests run as coroutines, each holding the result of busy() until it ends.
 */
#include "account/apply_page.h"

#include "account/form_checks.h"
#include "account/login_page.h"
#include "data/game_manager.h"
#include "platform/await.h"

#include <QScopeGuard>

namespace tavo {

申请加入企业::申请加入企业() : UiBase("注册与重置/申请加入企业") {
    申请btn.onClick([this] { start(发送加入申请()); });
    撤销btn.onClick([this] { start(发送撤销加入申请(true)); });
    企业号.onEditingFinished([this] { 企业号_错误.setText(""); });
    您姓名.onEditingFinished([this] { 您姓名_错误.setText(""); });
    start(load());
}

void 申请加入企业::onShow() {
    // onHide() resets `whileShown_`, so returning to the foreground logs in again only while this
    // page is shown.
    GameManager::Sl实例->后台切回前台回调.listen(whileShown_, 刷新登录信息看看是不是加入成功了);
}

// The return type is deduced, so this definition must stand above the coroutines that use it. The
// guard hides the veil on every way out, an early co_return or an exception included.
auto 申请加入企业::busy() {
    const ui::Item veil = child("加载中");
    veil.show();
    return qScopeGuard([veil] { veil.hide(); });
}

Task<> 申请加入企业::load() {
    const auto waiting = busy();
    const std::optional<JoinApplication> application = co_await fetchJoinApplication();
    if (!application)
        co_return;
    GameManager::Sl实例->企业版所属账号 = application->enterprise;
    if (application->refused)
        加入企业被拒绝(application->enterprise);
    else
        showPending(*application);
}

bool 申请加入企业::checkForm() {
    // An enterprise's number is its owner's phone, so the user's own phone cannot be one to apply
    // to. Only the first failed check shows its message.
    if (!isPhoneNumber(企业号.text()) || 企业号.text() == GameManager::Sl实例->用户账号())
        企业号_错误.setText("请输入正确的企业号");
    else if (您姓名.text().isEmpty())
        您姓名_错误.setText("请输入姓名");
    else if (您姓名.text().contains(';')) // The server's replies about an application are split there.
        您姓名_错误.setText("姓名不能包含分号");
    else
        return true;
    return false;
}

Task<> 申请加入企业::发送加入申请() {
    if (!checkForm())
        co_return;
    const auto waiting = busy();
    // Taken before the wait, so the panel shows what was sent even if the fields have changed
    // since.
    const JoinApplication application{企业号.text(), 您姓名.text()};
    // A value is the reason for the refusal, and no value means success.
    if (const auto refusal = co_await onBehalfOfApp(applyToJoin(application))) {
        设备硬件调用::inform("申请失败", *refusal);
        企业号.setText("");
    } else {
        showPending(application);
    }
}

Task<> 申请加入企业::发送撤销加入申请(bool 手动退出需要通知管理员) {
    const auto waiting = busy();
    co_await onBehalfOfApp(withdrawJoinApplication(手动退出需要通知管理员));
    申请中.hide();
    申请.show();
    // After a refusal by the enterprise the flag is false and the typed texts stay in the form.
    if (手动退出需要通知管理员) {
        企业号.setText("");
        您姓名.setText("");
    }
}

void 申请加入企业::showPending(const JoinApplication& application) {
    申请中.show();
    申请.hide();
    内容.setText(
        format("设计师：{0}\n您已经申请加入企业[{1}]\n请等待管理员批准", application.name, application.enterprise));
}

void 申请加入企业::加入企业被拒绝(const QString& 企业tel) {
    start(发送撤销加入申请(false));
    设备硬件调用::inform("申请被拒", "加入" + 企业tel + "的申请已被拒绝");
}

void 申请加入企业::刷新登录信息看看是不是加入成功了() {
    UIManager::Sl实例->清空所有次页();
    if (登录与注册* login = 登录与注册::instance())
        login->发送登录命令();
}

} // namespace tavo
