// How data and link reach what stands above them: `screens().dialogs->发送吐司("…")`.
#pragma once

#include "platform/lifetime.h"

#include <QString>

namespace tavo {

enum class 企业版刷新分类;
struct tavoname;
struct 传输任务;
struct 更新信息;
struct 通知;

// Every operation below does nothing until it is overridden, so an implementation takes only what it has to offer.

/// A waiting overlay on the popup layer. It shows for as long as this object lives.
struct WaitingOverlay {
    virtual ~WaitingOverlay() = default;
    virtual void setText(const QString& /*text*/) {}
};

/// The side panel that offers to repeat a failed server write. It stays up until `关闭`.
struct RetryPanel {
    virtual ~RetryPanel() = default;
    virtual void 失败再次恢复默认() {}
    virtual void 关闭() {}
};

/// What is laid over the pages: native dialogs, toasts and popups.
struct DialogScreens {
    virtual ~DialogScreens() = default;

    /// `dismissed` runs whenever the dialog closes, also right after `confirmed`. Either may be empty.
    virtual void 确认弹窗_单(const QString& /*title*/, const QString& /*text*/, Action /*confirmed*/ = {},
                             const QString& /*button*/ = "确认", Action /*dismissed*/ = {}) {}
    virtual void 确认弹窗_双(const QString& /*title*/, const QString& /*text*/, const QString& /*confirmButton*/,
                             const QString& /*cancelButton*/, Action /*confirmed*/, Action /*cancelled*/ = {}) {}
    virtual void 发送吐司(const QString& /*text*/) {}

    /// Shows "无进度加载" with the text. Its object gets the name, when one is given. Never null.
    [[nodiscard]] virtual std::unique_ptr<WaitingOverlay> showWaiting(const QString& /*text*/,
                                                                      const QString& /*name*/ = {}) {
        return std::make_unique<WaitingOverlay>();
    }

    /// Opens "侧边栏/php错误重试". Its button runs `retry` and puts the panel into its waiting state. Never null.
    virtual std::shared_ptr<RetryPanel> showRetryPanel(Action /*retry*/) { return std::make_shared<RetryPanel>(); }
};

/// The page manager and the device.
struct ShellScreens {
    virtual ~ShellScreens() = default;

    virtual void 登录成功() {}
    virtual Task<> 加载saveInfo内容() { co_return; }
    /// Fetches the company's logo anew.
    virtual void 加载logo() {}
    virtual void 刷新未读消息数() {}
    virtual void 清空所有次页() {}

    /// Calls `socket同步信息刷新页面` of the top page, if there is one.
    virtual void refreshTopPage(企业版刷新分类) {}
    /// The same for every page of the stack, from the top down.
    virtual void refreshAllPages(企业版刷新分类) {}

    virtual void 执行软件更新(const 更新信息&) {}
    virtual void 设置原生OSSclient(const QString& /*id*/, const QString& /*secret*/, const QString& /*endpoint*/,
                                   const QString& /*bucketname*/) {}
    virtual void quit() {}
};

/// The login page and the pages on the way to a first login.
struct LoginScreens {
    virtual ~LoginScreens() = default;

    /// Whether the login page exists, shown or hidden. It does until a login has succeeded.
    virtual bool exists() const { return false; }
    virtual void show() {}
    /// Removes the page for good, with the buttons that lead back to it from preview mode.
    virtual void destroy() {}
    virtual void 初始化() {}
    virtual void Set提示文字(const QString&) {}
    virtual void Open设备管理() {}

    /// Opens "注册与重置/创建或加入企业" unless it is on the stack already.
    virtual void openCreateOrJoin() {}

    /// For the top page, if it is the registration and reset page.
    virtual void 结果回调(bool /*success*/, const QString& /*text*/) {}

    // For the top page, if it is the apply page.
    virtual void 刷新登录信息看看是不是加入成功了() {}
    virtual void 加入企业被拒绝(const QString& /*企业tel*/) {}
};

/// The personal page and the pages about the enterprise and its staff.
struct AccountScreens {
    virtual ~AccountScreens() = default;

    /// Redraws the personal page if it is showing.
    virtual void redrawPersonalPage() {}
    /// For the top page, if it is the company information page.
    virtual void 设置field的数据为cfg的() {}
    /// Whether the popup `退出企业弹窗` exists.
    virtual bool leavingEnterprise() const { return false; }

    /// Opens the member picker on all members. A tap calls `picked`, whose second argument closes the picker.
    virtual void pickMember(const QString& /*title*/, std::function<void(const tavoname&, Action)> /*picked*/,
                            Action /*closed*/) {}

    // For the top page, if it is the staff page.
    virtual void 刷新申请和离职numUI() {}
    virtual void 刷新离职页面() {}
    virtual void 设置企业人员(const std::shared_ptr<tavoname>&) {}
    virtual void 删除申请账号UI(const QString& /*tel*/) {}
    virtual void 跳转到(int /*tab*/) {}
    virtual void 获取全部成员以及成员的权限最后登录日期_回调() {}
    /// Closes it and opens it again at the place that a notice names.
    virtual void reopenStaffPage(const QString& /*跳转信息*/) {}
};

struct NoticeScreens {
    virtual ~NoticeScreens() = default;

    /// Files a received notice in the lists and shows it.
    virtual void 添加1个通知(const std::shared_ptr<通知>&) {}
    virtual void 刷新全部与未读() {}
    virtual void 刷新标题() {}
};

struct HomeScreens {
    virtual ~HomeScreens() = default;

    virtual bool Get初始化() const { return false; }
    virtual Task<> 初始化() { co_return; }
    virtual void 预览模式专用改为未初始化() {}
    virtual void 加载业务() {}
};

struct OrderScreens {
    virtual ~OrderScreens() = default;

    /// Of the order tab.
    virtual void 根据当前打开的是日历还是流表刷新() {}

    /// The `归属账号` of the schedule on the detail page nearest the top; none without such a page.
    virtual std::optional<QString> detailPageOwner() const { return std::nullopt; }
    virtual bool detailPageOnTop() const { return false; }
    /// Calls `socket同步信息刷新页面` of the detail page nearest the top.
    virtual void refreshDetailPage(企业版刷新分类) {}
};

struct UploadScreens {
    virtual ~UploadScreens() = default;

    /// If the transfer list page is on top: closes it, and opens a new one 0.3 s later.
    virtual void rebuildTransferList() {}
    /// Calls `刷新` of the top page, if it is the page of uploaded and hidden plans.
    virtual void refreshUploadedPlans() {}

    // For the transfer list page, if it is open.
    virtual void 移除1个进行中任务ui(const QString& /*名称*/, const QString& /*唯一码*/) {}
    virtual void 外部任务失败了(const std::shared_ptr<传输任务>&) {}
};

/// Leads to the implementation that was wired last, or to one that does nothing.
template <typename Interface>
class Wired {
public:
    /// Holds until the owner's lifetime ends.
    void wire(const Lifetime& owner, Interface& implementation) {
        alive_ = owner.alive();
        implementation_ = &implementation;
    }

    Interface* operator->() { return alive_ ? implementation_ : &unwired_; }

private:
    Alive alive_;
    Interface* implementation_ = nullptr;
    Interface unwired_;
};

struct Screens {
    /// Set by an accepted login, and cleared for as long as the link is lost. The page manager shares this one flag.
    bool 已成功登录 = false;

    Wired<DialogScreens> dialogs;
    Wired<ShellScreens> shell;
    Wired<LoginScreens> login;
    Wired<AccountScreens> account;
    Wired<NoticeScreens> notices;
    Wired<HomeScreens> home;
    Wired<OrderScreens> orders;
    Wired<UploadScreens> upload;
};

inline Screens& screens() {
    static Screens instance;
    return instance;
}

} // namespace tavo
