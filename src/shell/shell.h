// The shell as a whole: it makes the layers, and answers what data and link ask of them.
#pragma once

#include "data/screens.h"
#include "shell/keyboard_raiser.h"
#include "shell/native_receiver.h"
#include "shell/start_up_load.h"

namespace tavo {

class UIManager;

/// Needs the window and the native host.
class Shell : private DialogScreens, private ShellScreens {
public:
    Shell();
    ~Shell() override;

private:
    // Being private, these overrides are reached through the two interfaces, once the constructor
    // has wired them to `screens()`.
    void 确认弹窗_单(const QString& title, const QString& text, Action confirmed, const QString& button,
                     Action dismissed) override;
    void 确认弹窗_双(const QString& title, const QString& text, const QString& confirmButton,
                     const QString& cancelButton, Action confirmed, Action cancelled) override;
    void 发送吐司(const QString& text) override;
    // The caller owns the overlay and takes it down by letting go of it, as
    // `StartUpLoad::hideProgress` does.
    std::unique_ptr<WaitingOverlay> showWaiting(const QString& text, const QString& name) override;
    std::shared_ptr<RetryPanel> showRetryPanel(Action retry) override;

    void 登录成功() override { load_.登录成功(); }
    // Its end does not prove that the data is there: a failed first attempt ends it too.
    Task<> 加载saveInfo内容() override { return load_.加载saveInfo内容(); }
    void 加载logo() override;
    void 刷新未读消息数() override;
    void 清空所有次页() override;
    void refreshTopPage(企业版刷新分类 category) override;
    void refreshAllPages(企业版刷新分类 category) override;
    void 执行软件更新(const 更新信息& update) override;
    void 设置原生OSSclient(const QString& id, const QString& secret, const QString& endpoint,
                           const QString& bucketname) override;
    void quit() override;

    // Stays first: members are built in this order, so the manager exists before the others are
    // constructed.
    UIManager& manager_;
    // Sets `StartUpLoad::instance` when built and clears it when destroyed, so that pointer holds
    // no longer than the shell.
    StartUpLoad load_;
    自己写的安卓调用 nativeReceiver_;
    自定义UIKeyboardRaiser keyboardRaiser_;
};

} // namespace tavo
