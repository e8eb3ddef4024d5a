/*
 * Keeps one list of plans for each business and switches them all between the enterprise's plans
 * and the hidden ones, narrowed by a search if one is open. `collect` reads the toggle and
 * `query_` and fills `shown_`, from which the lists take their row counts and the cells their
 * plans, so it has to run before the lists are redrawn. Reloading, deleting and unhiding all end
 * in `rebuild`, which does both. Covers are loaded by the cells and kept in a cache that the page
 * owns.
 */
#include "upload/uploaded_plans_page.h"

#include "browse/plan_preview.h"
#include "data/game_manager.h"
#include "data/plan_overrides.h"
#include "link/media_transfer.h"
#include "link/scripts.h"
#include "platform/await.h"
#include "platform/pinyin.h"
#include "upload/own_plans.h"
#include "upload/plan_edit.h"
#include "upload/taxonomy.h"
#include "upload/upload_page.h"

namespace tavo {
namespace {

constexpr QSize largestCover(960, 960);

bool mayEditPlans() {
    return GameManager::Sl实例->Get企业编辑素材权限();
}

/// An edit keeps the code, on whichever device it is made, but not the time.
QString coverKey(const 方案信息类& plan) {
    return plan.code() + '@' + plan.创建时间.toString();
}

List<方案信息类> 排除未上传完成的全部公司方案(int business) {
    List<方案信息类> plans = Config::总方案信息类(QString::number(business), false, false);
    // Newest first; plans with the same time keep the order in which they came.
    std::ranges::stable_sort(plans, std::greater(), &方案信息类::创建时间);
    return plans;
}

List<方案信息类> 得到全部隐藏方案(int business, bool latestFirst) {
    List<隐藏方案记录> records = saveInfo().隐藏的方案记录;
    if (latestFirst)
        std::ranges::stable_sort(records, std::greater(), &隐藏方案记录::隐藏时间);
    const List<方案信息类> candidates = Config::总方案信息类(QString::number(business), false, true);
    List<方案信息类> plans;
    // The rows follow the order of the records, not that of the plans. Both ids must match, and a
    // record whose plan is not among the candidates gives no row.
    for (const auto& record : records) {
        const auto hidden = std::ranges::find_if(candidates, [&](const auto& plan) {
            return record->hides(business, plan->id) && record->Diyid == plan->diyID;
        });
        if (hidden != candidates.end())
            plans.push_back(*hidden);
    }
    return plans;
}

// One cell shows different plans in turn, so `ScrollCellIndex` sets everything that depends on the
// plan, and the click handlers read 当前方案 at the time of the click instead of capturing a plan.
class 上传的方案cell : public ui::Cell {
public:
    上传的方案cell(const ui::Item& parent, 上传的方案与隐藏管理页面* page, int tab)
        : Cell(parent, "我的页面/我的上传/上传的方案cell"), page_(*page), tab_(tab) {
        编辑.onClick([this] { page_.方案2次编辑(当前方案); });
        删除.onClick([this] { page_.askToDelete(当前方案); });
        查看详情.onClick([this] {
            // The preview opens with the cover from this row, so the click does nothing until that
            // has arrived.
            if (!预览图.picture().isNull())
                openPage<方案预览>(当前方案, 预览图.picture(), false);
        });
    }

private:
    void ScrollCellIndex(int idx) override {
        编辑.setVisible(mayEditPlans() && page_.显示方案());
        删除.setVisible(mayEditPlans() && page_.显示方案());
        showUnhide(mayEditPlans() && !page_.显示方案());
        当前方案 = page_.plansOn(tab_).at(idx);
        root().setName(当前方案->名称);
        方案名.setText(当前方案->名称);
        binding().start(设置预览图());
    }

    void showUnhide(bool shown) {
        if (shown && !解除隐藏) {
            解除隐藏 = child("按钮行").stamp("unhide");
            解除隐藏.onClick([this] { page_.askToUnhide(当前方案); });
        }
        // Also reached before the button has been made, so the empty handle has to accept the
        // call.
        解除隐藏.setVisible(shown);
    }

    Task<> 设置预览图() {
        root().set("scale", 0.88);
        root().animate("scale", 1, 380ms);
        // Cleared first, or the cover of the plan shown here before would stay during the wait.
        预览图.setPicture({});
        预览图.setPicture(co_await page_.获取封面图(当前方案));
    }

    ui::Label 方案名 = child("方案名");
    ui::Image 预览图 = child("预览图");
    ui::Button 编辑 = child("编辑");
    ui::Button 删除 = child("删除");
    ui::Button 查看详情 = child("查看详情");
    ui::Button 解除隐藏; ///< Made when the row first shows a hidden plan.

    上传的方案与隐藏管理页面& page_;
    int tab_;
    std::shared_ptr<方案信息类> 当前方案;
};

} // namespace

上传的方案与隐藏管理页面::上传的方案与隐藏管理页面()
    : UiBase("我的页面/我的上传/上传的方案管理"), 业务种类(taxonomy::sortedBusinessKeys()) {
    // Comes before the tabs and cells are set up, since counting a tab's rows goes through
    // `plansOn`, which needs an entry in `shown_` for that tab.
    collect();
    for (const int key : 业务种类)
        业务切换滚动条.add(taxonomy::businessName(key));
    业务切换滚动条.setCells<上传的方案cell>(this);

    打开新上传.setVisible(mayEditPlans());
    打开新上传.onClick([] {
        // Asked again at the click, because the button's visibility was settled when the page was
        // built.
        if (mayEditPlans())
            openPage<方案上传页面>();
    });
    方案T.onChanged([this](bool) {
        collect();
        业务切换滚动条.refill();
    });
    进入搜索.onClick([this] {
        makeSearchBar();
        // An empty text opens the search, whereas `std::nullopt` closes it; `query_` keeps the two
        // apart.
        开始搜索("");
        搜索框.focus();
    });
}

void 上传的方案与隐藏管理页面::makeSearchBar() {
    if (搜索框)
        return;
    const ui::Item bar = child("搜索行").stamp();
    搜索框 = bar.child("搜索框");
    搜索框.onChanged([this](const QString& text) { 开始搜索(text); });
    ui::Button(bar.child("清空搜索内容")).onClick([this] { 搜索框.setText(""); });
    ui::Button(bar.child("退出搜索")).onClick([this] { 开始搜索(std::nullopt); });
}

void 上传的方案与隐藏管理页面::collect() {
    shown_.clear();
    for (const int business : 业务种类) {
        // The hidden plans are sorted by the time of hiding only outside a search. A search among
        // the other plans takes the saved list of the business as it stands, without the sorting
        // by creation time.
        List<方案信息类> plans = !显示方案() ? 得到全部隐藏方案(business, !query_)
                                 : query_    ? saveInfo().Local方案信息类.value(business)
                                             : 排除未上传完成的全部公司方案(business);
        if (query_)
            std::erase_if(plans, [&](const Plan& plan) { return !matchesNameOrPinyin(plan->名称, *query_); });
        // Pushed even when empty, so that the index in `shown_` stays equal to that of the tab and
        // of its key in 业务种类.
        shown_.push_back(std::move(plans));
    }
}

void 上传的方案与隐藏管理页面::rebuild() {
    collect();
    业务切换滚动条.refresh();
}

void 上传的方案与隐藏管理页面::开始搜索(std::optional<QString> text) {
    query_ = std::move(text);
    root().set("searching", query_.has_value());
    collect();
    业务切换滚动条.refill();
}

void 上传的方案与隐藏管理页面::刷新() {
    reload_.reset(); // An older reply must not have the last word.
    reload_.start(功能相关::Get获取全部Diy方案(guard([this] { rebuild(); })));
}

void 上传的方案与隐藏管理页面::socket同步信息刷新页面(企业版刷新分类 category) {
    if (category == 企业版刷新分类::刷新DIy方案)
        刷新();
}

Task<Picture> 上传的方案与隐藏管理页面::获取封面图(Plan Fa) {
    // The cache owns the picture and may delete it at a later insertion, so it is copied out at
    // once and the pointer is not held across a wait.
    if (const Picture* cached = 图片缓存.object(coverKey(*Fa)))
        co_return *cached;
    const MediaPath cover = Fa->返回完整路径_封面();
    const Picture picture = co_await 文件网络传输::下载图片并保存(cover.url, cover.local, {.bound = largestCover});
    // The cache takes ownership. Each entry has the default cost of 1, so the limit of 60 is a
    // number of covers.
    图片缓存.insert(coverKey(*Fa), new Picture(picture));
    co_return picture;
}

void 上传的方案与隐藏管理页面::删除封面图(const 方案信息类& Fa) {
    图片缓存.remove(coverKey(Fa));
}

void 上传的方案与隐藏管理页面::方案2次编辑(const Plan& 当前方案) {
    start(editPlan(当前方案));
}

void 上传的方案与隐藏管理页面::askToDelete(const Plan& plan) {
    // `plan` may refer to the member of a cell that shows another plan by the time the user
    // answers, so the handler captures its own copy of the pointer.
    设备硬件调用::确认弹窗_双("删除方案", "是否删除方案【" + plan->名称 + "】？", "删除", "取消",
                              guard([this, plan] { start(deletePlan(plan)); }));
}

Task<> 上传的方案与隐藏管理页面::deletePlan(Plan plan) {
    const auto overlay = 等待("正在删除方案...");
    删除封面图(*plan);
    if (const auto outcome = co_await onBehalfOfApp(deleteOwnPlan(*plan)); !outcome.succeeded)
        设备硬件调用::inform("删除方案", outcome.message);
    // Runs after a failure too, so the lists show what the records hold either way.
    rebuild();
}

void 上传的方案与隐藏管理页面::askToUnhide(const Plan& plan) {
    设备硬件调用::确认弹窗_双("取消隐藏", "确认移除方案《" + plan->名称 + "》的隐藏吗？", "确定", "取消",
                              guard([this, plan] {
                                  // The record has to change before `rebuild`, which reads the
                                  // records again.
                                  plan->隐藏或者取消隐藏(false);
                                  rebuild();
                              }));
}

} // namespace tavo
