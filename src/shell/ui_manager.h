// The screen's layers and the stack of open pages.
#pragma once

#include "shell/rest_collector.h"
#include "shell/ui_base.h"
#include "toolkit/frame_pacer.h"

namespace tavo {

class UIManager : public ui::Component {
public:
    static inline UIManager* Sl实例 = nullptr;

    UIManager();
    ~UIManager() override;

    // The layers, from the bottom up.
    const ui::Item 软件页面 = child("软件页面");
    const ui::Item loginLayer = child("登录层");
    const ui::Item 软件次页面 = child("软件次页面");
    const ui::Item 全屏弹窗 = child("全屏弹窗");

    // The tabs, for the pages that work with them. Each is set by its own folder and lasts as long as the app.
    class _1主页看图* 主页看图 = nullptr;
    class 订单页面* 订单页面 = nullptr;
    class 账单目录* 账单流水页面 = nullptr;
    class 通知UI页面* 通知页面 = nullptr;

    /// Where a tab's component puts its template: "方案", "订单", "账单", "通知" or "我的".
    ui::Item tabArea(const QString& name) const;
    void 跳转首页软件页面(const QString& i);
    /// Shows the main page wherever no page covers it, or takes it away in favour of the login page.
    void showMainPage(bool shown = true);

    /// Makes a `Page(arguments...)` and fades it in on top of the stack.
    template <std::derived_from<UiBase> Page, typename... Arguments>
    Page& 创建新页面(Arguments&&... arguments) {
        Page& page = ui::create<Page>(std::forward<Arguments>(arguments)...);
        push(page);
        return page;
    }

    void 返回当前页面();
    void 清空所有次页();

    /// The open pages, from the bottom up.
    const std::vector<UiBase*>& UI菜单() const { return stack_; }
    UiBase* top() const { return stack_.empty() ? nullptr : stack_.back(); }

    /// The top page if it is a `Page`.
    template <std::derived_from<UiBase> Page>
    Page* top() const {
        return dynamic_cast<Page*>(top());
    }

    /// The `Page` nearest the top.
    template <std::derived_from<UiBase> Page>
    Page* find() const {
        for (auto page = stack_.rbegin(); page != stack_.rend(); ++page) {
            if (auto* found = dynamic_cast<Page*>(*page))
                return found;
        }
        return nullptr;
    }

    QSizeF Canvas宽高() const { return root().geometry().size(); }
    bool 已登录() const;
    void 设置登录成功(bool b);
    void 刷新未读消息数();

    const RestCollector& restCollector() const { return restCollector_; }

private:
    friend class UiBase;

    void push(UiBase& ym);
    void remove(UiBase& page);
    ui::Item below(const UiBase& page) const;
    void showUncovered();
    bool takeBackKey();

    ui::Label 通知数量 = child("通知数量");
    std::vector<UiBase*> stack_;
    bool mainPageWanted_ = false;
    bool mainPageCoverable_ = false; ///< Not in preview mode: there the pages leave it alone.
    RestCollector restCollector_;
    ui::FramePacer pacer_{ui::Window::instance().quickWindow()};
};

/// Opens a page: `openPage<设置页面>()`.
template <std::derived_from<UiBase> Page, typename... Arguments>
Page& openPage(Arguments&&... arguments) {
    return UIManager::Sl实例->创建新页面<Page>(std::forward<Arguments>(arguments)...);
}

} // namespace tavo
