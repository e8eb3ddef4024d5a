#include "orders/customer_stages_page.h"

#include "orders/customer_stages.h"
#include "orders/new_order_page.h"
#include "orders/order_card.h"
#include "orders/year_month_picker.h"
#include "shell/tabbed_lists.h"

#include <deque>

namespace tavo {

/// One stage's tabs. They are made when the stage is first shown, and the list of each tab but the first when that
/// tab is first shown.
class 我的订单四个客户类型::Stage : public ui::Component {
public:
    Stage(const ui::Item& area, 客户类型 stage) : Component(area), stage_(stage) {
        筛选list.resize(stageTitles(stage_).size());
        tabs_.setCells<Card>(&筛选list);
    }

    void 刷新当前页面(DateTime month) {
        刷新list(month);
        tabs_.refill();
    }

    void refreshInPlace(DateTime month) {
        刷新list(month);
        tabs_.refresh();
    }

private:
    struct Rows final : i接口_获取List档期信息 {
        std::shared_ptr<档期信息> Get档期信息(int row) const override { return all.at(row); }

        List<档期信息> all;
    };

    /// A card that reads the rows of its own tab.
    struct Card final : 订单卡片 {
        Card(const ui::Item& parent, std::deque<Rows>* tabs, int tab) : 订单卡片(parent, &tabs->at(tab)) {}
    };

    /// Puts a tab for each title on the bar, and after the template's page for the first a loader for each other.
    static ui::Item withTabs(const ui::Item& bar, const ui::Item& pager, 客户类型 stage) {
        for (const ui::Item content = pager.find("Content"); const QString& title : stageTitles(stage)) {
            const ui::Toggle tab = bar.stamp();
            tab.setName(title);
            tab.setText(title);
            if (std::ssize(content.children()) < std::ssize(bar.children()))
                content.stamp();
        }
        return bar;
    }

    void 刷新list(DateTime month) {
        for (std::size_t index = 0; StageTab & tab : stageTabs(stage_, month))
            筛选list[index++].all = std::move(tab.rows);
        tabs_.showCounts();
    }

    客户类型 stage_;
    std::deque<Rows> 筛选list;
    TabbedLists tabs_{withTabs(child("标题组"), child("滑动组件"), stage_), child("滑动组件"),
                      [this](int tab) { return std::ssize(筛选list[tab].all); }};
};

我的订单四个客户类型::我的订单四个客户类型(int index) : UiBase("我的页面/我的订单/四个客户类型") {
    areas_ = child("客户区").children();
    stages_.resize(areas_.size());
    for (int stage = 0; const ui::Item& toggle : child("大标题").children()) {
        大标题.emplace_back(toggle).onChanged([this, stage = stage++](bool on) {
            if (on)
                打开某个页面(stage);
        });
    }
    新建订单_.onClick([this] { createOrder(); });
    月份选择.onClick(
        [this] { ui::create<年月选择器>().确认回调.listen(lifetime(), [this](DateTime month) { setMonth(month); }); });
    setMonth(DateTime::today());
    // Showing the page fills the stage, right after this.
    select(index);
}

void 我的订单四个客户类型::打开某个页面(int index) {
    if (select(index))
        current_->刷新当前页面(当前月份);
}

bool 我的订单四个客户类型::select(int index) {
    if (index < 0 || index >= std::ssize(stages_))
        return false;
    大标题[index].setOnSilently(true);
    current_ = &stage(index);
    return true;
}

我的订单四个客户类型::Stage& 我的订单四个客户类型::stage(int index) {
    if (!stages_[index]) {
        const ui::Item& area = areas_[index];
        area.set("active", true);
        stages_[index] = &ui::create<Stage>(area.children().front(), static_cast<客户类型>(index));
    }
    return *stages_[index];
}

void 我的订单四个客户类型::socket同步信息刷新页面(企业版刷新分类 category) {
    if (category == 企业版刷新分类::档期数据同步)
        onShow();
}

void 我的订单四个客户类型::onShow() {
    if (current_)
        current_->refreshInPlace(当前月份);
}

void 我的订单四个客户类型::setMonth(DateTime month) {
    当前月份 = month;
    月份选择.setText(month.toString(month.year() == DateTime::today().year() ? "M月" : "yyyy年M月"));
    if (current_)
        current_->刷新当前页面(当前月份);
}

void 我的订单四个客户类型::createOrder() {
    openPage<新建订单>(guard([this](const std::shared_ptr<档期信息>&) { 打开某个页面(0); }));
}

} // namespace tavo
