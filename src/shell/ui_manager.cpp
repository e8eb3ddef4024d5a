#include "shell/ui_manager.h"

#include "data/enterprise.h"
#include "data/screens.h"

namespace tavo {

UIManager::UIManager() : Component(ui::Window::instance().canvas(), "主界面") {
    Sl实例 = this;
    ui::Window::instance().onBack(lifetime(), ui::BackLevel::Page, [this] { return takeBackKey(); });
}

UIManager::~UIManager() {
    Sl实例 = nullptr;
}

ui::Item UIManager::tabArea(const QString& name) const {
    return 软件页面.child("内容区/" + name + "页");
}

void UIManager::跳转首页软件页面(const QString& i) {
    ui::Toggle(软件页面.child("底部导航/" + i)).setOn(true);
}

void UIManager::showMainPage(bool shown) {
    mainPageWanted_ = shown;
    showUncovered();
}

void UIManager::push(UiBase& ym) {
    if (!ym.alive())
        return; // It closed itself while it was being made.
    restCollector_.cancel();
    if (stack_.empty())
        mainPageCoverable_ = 已登录();
    for (const ui::Item& covered : {软件页面, loginLayer, 软件次页面})
        ui::Window::instance().dropFocusWithin(covered);
    stack_.push_back(&ym);
    ym.root().setIndex(std::numeric_limits<int>::max());
    showUncovered();
    ym.透明打开页面([&ym] {
        ym.opened_ = true;
        ym.setCovering(true);
    });
}

void UIManager::remove(UiBase& page) {
    if (!page.alive())
        return;
    page.返回执行中 = true;
    ui::Window::instance().dropFocusWithin(page.root()); // An edit that is under way ends while its page can save it.
    if (const ui::Item revealed = page.底部页码动画(); page.触发滑动返回)
        revealed.set("x", 0);
    std::erase(stack_, &page);
    showUncovered();
    // Before the callbacks, since one may open a page, which must cancel the collection.
    restCollector_.closed(page.root());
    page.执行返回回调();
    page.destroy();
}

void UIManager::返回当前页面() {
    if (UiBase* page = top())
        remove(*page);
}

void UIManager::清空所有次页() {
    while (!stack_.empty())
        返回当前页面();
}

ui::Item UIManager::below(const UiBase& page) const {
    const auto place = std::ranges::find(stack_, &page);
    if (place == stack_.end())
        return {};
    if (place != stack_.begin())
        return (*std::prev(place))->root();
    return mainPageCoverable_ ? 软件页面 : ui::Item();
}

/// What shows follows from the stack alone, so no order of opening and closing can leave a page hidden for good.
void UIManager::showUncovered() {
    const auto covered = [this](std::size_t from) {
        return std::any_of(stack_.begin() + static_cast<std::ptrdiff_t>(from), stack_.end(),
                           [](const UiBase* page) { return page->covering_; });
    };
    // By index: a page may open or close another as it is shown.
    for (std::size_t i = 0; i < stack_.size(); ++i)
        stack_[i]->root().setVisible(!covered(i + 1));
    软件页面.setVisible(mainPageWanted_ && !(mainPageCoverable_ && covered(0)));
    软件次页面.set("catchesTouches", !stack_.empty());
}

bool UIManager::takeBackKey() {
    UiBase* page = top();
    if (page && UiBase::返回code != 0)
        page->onBackKey();
    return page || UiBase::返回code == 0;
}

bool UIManager::已登录() const {
    return screens().已成功登录;
}

void UIManager::设置登录成功(bool b) {
    screens().已成功登录 = b;
}

void UIManager::刷新未读消息数() {
    const auto unread = std::ssize(企业版信息::未读通知);
    通知数量.setVisible(unread > 0);
    通知数量.setText(QString::number(std::min<qsizetype>(unread, 99)));
    screens().notices->刷新标题();
}

} // namespace tavo
