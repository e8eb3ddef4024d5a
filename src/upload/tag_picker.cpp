/*
 * Shows a filter bar for each category of a business and hands the choice made in them to a
 * callback. The constructor builds the bars, then sets them to the tags passed in; on confirmation
 * the selections are collected in the order of the bars and their value ids brought up to date.
 */
#include "upload/tag_picker.h"

#include "browse/filter_bar.h"
#include "data/game_manager.h"
#include "data/plan.h"
#include "platform/log.h"
#include "upload/tag_editor.h"

namespace tavo {
namespace {

/// Gives the chosen values the ids that they have now: live sync may have changed the business since the panel opened.
void lookUpIds(标签信息& chosen, const 业务信息& business) {
    // The category is matched by id, its values by name. If "red" was chosen as 2 and is now
    // stored as 5, it leaves with 5; a name no longer found keeps its old id. Categories up to
    // settingTag are left alone.
    const auto category = std::ranges::find(business.标签信息s, chosen.标签ID, &标签信息::标签ID);
    if (chosen.标签ID <= settingTag || category == business.标签信息s.end())
        return;
    for (const auto& value : chosen.标签内容s) {
        if (const auto stored = (*category)->根据name找_标签内容s_对应子集(value->显示标签_内容名))
            value->内容ID = stored->内容ID;
    }
}

} // namespace

上传方案选标签页面::上传方案选标签页面(int 业务索引, const List<标签信息>& 当前筛选的标签信息, Chosen 回调)
    : Popup("侧边栏/上传方案选标签"), 当前业务索引(业务索引) {
    确认.onClick([this, 回调 = std::move(回调)] {
        if (回调)
            回调(应用当前筛选());
        close();
    });
    清除BTN.onClick([this] { 清除(); });
    设置.onClick([this] { Open素材标签管理(); });

    初始化业务();
    for (Home_FilterBar* bar : bars_)
        bar->适配UI到筛选内容(当前筛选的标签信息);
}

void 上传方案选标签页面::初始化业务() {
    const bool wedding = 当前业务索引 == weddingBusiness;
    const List<标签信息> builtIn = wedding ? builtInCategories() : List<标签信息>();
    for (const auto& category : builtIn)
        addBar(*category, "：");

    const auto business = saveInfo().自定义业务.value(当前业务索引);
    if (!business) {
        // The wedding business can do without a record, as its built-in bars are already there.
        if (!wedding)
            logError("没找到业务:{0}", 当前业务索引);
        return;
    }
    if (!wedding)
        标题.setText(business->显示业务名 + " 标签选择");
    for (const auto& category : business->标签信息s) {
        // A stored category named like a built-in one has its bar already and would otherwise
        // appear twice.
        if (std::ranges::find(builtIn, category->显示标签类型名, &标签信息::显示标签类型名) == builtIn.end())
            addBar(*category, ":");
    }
}

void 上传方案选标签页面::addBar(const 标签信息& category, const QString& colon) {
    bars_.push_back(&ui::create<Home_FilterBar>(Content, category, category.显示标签类型名 + colon, false));
}

List<标签信息> 上传方案选标签页面::应用当前筛选() const {
    const auto business = saveInfo().自定义业务.value(当前业务索引);
    List<标签信息> result;
    for (const Home_FilterBar* bar : bars_) {
        result.push_back(bar->selection());
        if (business)
            lookUpIds(*result.back(), *business);
    }
    return result;
}

void 上传方案选标签页面::清除() {
    for (Home_FilterBar* bar : bars_)
        bar->切换到全部();
}

void 上传方案选标签页面::Open素材标签管理() {
    // Leaves without running the callback, so a choice not yet confirmed is dropped.
    close();
    openPage<标签修改页面>(当前业务索引);
}

} // namespace tavo
