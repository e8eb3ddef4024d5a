// Stands in for everything above data and link, and writes down what it is asked to do.
#pragma once

#include "data/screens.h"
#include "platform/promise.h"

#include <QStringList>

#include <deque>

namespace tavo::test {

// Filled by position in the two 确认弹窗 overrides, so the order of the fields matters. A test answers
// the dialog by calling one of the two actions.
struct ShownDialog {
    QString title;
    QString text;
    Action confirmed;
    Action declined; ///< The dismissal of one button, or the second of two.
};

// A test runs `retry` itself, then reads from the other two fields whether the caller reported
// another failure or closed the panel.
struct RecordedRetryPanel : RetryPanel {
    Action retry;
    int failedRetries = 0;
    bool closed = false;

    void 失败再次恢复默认() override { ++failedRetries; }
    void 关闭() override { closed = true; }
};

/// Wired for as long as it lives.
class RecordedScreens : DialogScreens,
                        ShellScreens,
                        LoginScreens,
                        AccountScreens,
                        NoticeScreens,
                        OrderScreens,
                        UploadScreens {
public:
    RecordedScreens();

    /// Each call in order: its name, then a blank and its main argument if it has one, as in "refreshTopPage 1000".
    QStringList calls;
    // A deque, since push_back leaves references to its elements valid: an action run from
    // dialogs[0] may open another dialog without its own entry being moved.
    std::deque<ShownDialog> dialogs;
    QStringList toasts;
    /// Every text that a waiting overlay has shown.
    QStringList overlayTexts;
    // Overlays created minus those destroyed; back at 0, no wait is left on screen.
    int openOverlays = 0;
    // Shared with the callers that asked for them, so a panel stays readable here after its caller
    // lets go.
    std::vector<std::shared_ptr<RecordedRetryPanel>> retryPanels;
    std::vector<std::shared_ptr<通知>> receivedNotices;
    // Set by pickMember and replaced by the next one; empty until then, so call it only after a
    // "pickMember" entry.
    std::function<void(const tavoname&, Action)> pick;

    // State that the queries below report. Tests may set it; the recorder itself changes only
    // loginPageExists, when 登录成功 is called.
    bool loginPageExists = true;
    bool leavePopupExists = false;
    std::optional<QString> detailOwner;
    bool detailOnTop = false;
    /// While there is one, `加载saveInfo内容` waits for it.
    std::optional<Promise<>> heldReload;

private:
    // Private, like the bases: tests read the records, while the code under test comes in through
    // the wired interfaces.
    void 确认弹窗_单(const QString& title, const QString& text, Action confirmed, const QString&,
                     Action dismissed) override {
        dialogs.push_back({title, text, confirmed, dismissed});
    }
    void 确认弹窗_双(const QString& title, const QString& text, const QString&, const QString&, Action confirmed,
                     Action cancelled) override {
        dialogs.push_back({title, text, confirmed, cancelled});
    }
    void 发送吐司(const QString& text) override { toasts << text; }
    std::unique_ptr<WaitingOverlay> showWaiting(const QString& text, const QString& name) override;
    std::shared_ptr<RetryPanel> showRetryPanel(Action retry) override;

    void 登录成功() override;
    Task<> 加载saveInfo内容() override;
    void 加载logo() override { calls << "加载logo"; }
    void 刷新未读消息数() override { calls << "刷新未读消息数"; }
    void 清空所有次页() override { calls << "清空所有次页"; }
    void refreshTopPage(企业版刷新分类 category) override { note("refreshTopPage", category); }
    void refreshAllPages(企业版刷新分类 category) override { note("refreshAllPages", category); }
    void 执行软件更新(const 更新信息&) override { calls << "执行软件更新"; }
    void quit() override { calls << "quit"; }

    bool exists() const override { return loginPageExists; }
    void show() override { calls << "show"; }
    void 初始化() override { calls << "初始化"; }
    void Set提示文字(const QString& text) override { calls << "Set提示文字 " + text; }
    void Open设备管理() override { calls << "Open设备管理"; }
    void openCreateOrJoin() override { calls << "openCreateOrJoin"; }
    void 结果回调(bool success, const QString& text) override {
        calls << (success ? "结果回调 +" : "结果回调 -") + text;
    }
    void 刷新登录信息看看是不是加入成功了() override { calls << "刷新登录信息看看是不是加入成功了"; }
    void 加入企业被拒绝(const QString& tel) override { calls << "加入企业被拒绝 " + tel; }

    bool leavingEnterprise() const override { return leavePopupExists; }
    void pickMember(const QString& title, std::function<void(const tavoname&, Action)> picked, Action) override {
        calls << "pickMember " + title;
        pick = std::move(picked);
    }
    void 删除申请账号UI(const QString& tel) override { calls << "删除申请账号UI " + tel; }
    void reopenStaffPage(const QString& place) override { calls << "reopenStaffPage " + place; }

    void 添加1个通知(const std::shared_ptr<通知>& notice) override { receivedNotices.push_back(notice); }

    void 根据当前打开的是日历还是流表刷新() override { calls << "根据当前打开的是日历还是流表刷新"; }
    std::optional<QString> detailPageOwner() const override { return detailOwner; }
    bool detailPageOnTop() const override { return detailOnTop; }
    void refreshDetailPage(企业版刷新分类 category) override { note("refreshDetailPage", category); }

    void rebuildTransferList() override { calls << "rebuildTransferList"; }
    void refreshUploadedPlans() override { calls << "refreshUploadedPlans"; }
    void 移除1个进行中任务ui(const QString& name, const QString&) override { calls << "移除1个进行中任务ui " + name; }
    void 外部任务失败了(const std::shared_ptr<传输任务>&) override { calls << "外部任务失败了"; }

    // Writes the number of the category, not its name, so expectations depend on the values of the
    // enum.
    void note(const QString& call, 企业版刷新分类 category) { calls << call + " " + QString::number(int(category)); }

    /// Apart, since its `初始化` is not the login page's.
    struct Home : HomeScreens {
        // Shares the recorder's list, so home calls keep their place among the others. `calls` is
        // declared before `home_` and thus outlives it.
        explicit Home(QStringList& calls) : calls(calls) {}
        void 加载业务() override { calls << "加载业务"; }
        QStringList& calls;
    } home_{calls};

    // Last, so it is destroyed first: whatever holds an Alive from it, such as an overlay, sees
    // the end before the records go.
    Lifetime lifetime_;
};

} // namespace tavo::test
