/*
 * Runs the page on which businesses and their tag categories are kept. One business is open at a
 * time, held as its key in 当前业务ID, and showBusiness is what changes it: title and category rows
 * are then built anew from the records. The drop-down and its rows call back into the page through
 * enterBusiness, redraw and 修改了业务名字. Additions change the records in memory first, then draw, and
 * save through 修改业务与标签保存.
 */
#include "upload/tag_editor.h"

#include "data/built_in_tags.h"
#include "data/game_manager.h"
#include "link/scripts.h"
#include "upload/tag_editor_rows.h"
#include "upload/taxonomy.h"

#include <QQuickItem>

namespace tavo {
namespace {

constexpr std::size_t mostCustomBusinesses = 3;

/// The built-in categories, if it has them, and then its own by id.
std::vector<int> listedCategories(int business) {
    std::vector<int> ids;
    // The record is used unchecked, so the caller must pass a key that showBusiness has settled.
    for (const auto& category : saveInfo().尝试获取自定义业务(business)->标签信息s) {
        // taxonomy::category stores built-in categories in the wedding record, so negative ids are
        // skipped here and the built-in ones come from their table. Own ids 7 and 3 give the
        // table's ids, then 3, 7.
        if (business != weddingBusiness || category->标签ID >= 0)
            ids.push_back(category->标签ID);
    }
    std::ranges::sort(ids);
    if (business == weddingBusiness)
        std::ranges::transform(builtInTagTypes, std::inserter(ids, ids.begin()), &BuiltInTagType::id);
    return ids;
}

bool roomForBusiness() {
    // businessKeys() counts the wedding business too, hence `<=`: two own businesses make 3 keys
    // and leave room, three make 4 and do not.
    const bool room = taxonomy::businessKeys().size() <= mostCustomBusinesses;
    if (!room)
        设备硬件调用::inform("添加失败", "自定义业务已达最大数量(3个)");
    return room;
}

} // namespace

标签修改页面::标签修改页面(int 默认打开业务) : UiBase("我的页面/我的上传/标签修改") {
    ui::Button(child("打开顶部业务")).onClick([this] { menuOpen() ? 收起顶部业务() : 打开顶部业务(); });
    ui::Button(child("添加分类")).onClick([this] { 添加分类(); });
    showBusiness(默认打开业务);
}

void 标签修改页面::onBackKey() {
    menuOpen() ? 收起顶部业务() : 透明关闭();
}

void 标签修改页面::enterBusiness(int key) {
    收起顶部业务();
    if (key != 当前业务ID)
        showBusiness(key);
}

void 标签修改页面::redraw() {
    showBusiness(当前业务ID);
    if (业务编辑)
        listBusinesses();
}

void 标签修改页面::修改了业务名字(int id, const QString& 新名字) {
    if (id == 当前业务ID)
        顶部业务标题.setText(新名字);
}

void 标签修改页面::打开顶部业务() {
    menu().show();
    listBusinesses();
    root().set("menuOpen", true);
}

void 标签修改页面::收起顶部业务() {
    业务编辑.hide();
    root().set("menuOpen", false);
}

ui::Item 标签修改页面::menu() {
    if (!业务编辑) {
        业务编辑 = 内容区.add("我的页面/我的上传/业务菜单");
        ui::Button(业务编辑.child("收起业务")).onClick([this] { 收起顶部业务(); });
        ui::Button(业务编辑.child("添加业务")).onClick([this] { 添加业务(); });
    }
    return 业务编辑;
}

void 标签修改页面::listBusinesses() {
    const ui::Item rows = menu().child("业务Content");
    rows.clear();
    for (const int key : taxonomy::sortedBusinessKeys())
        ui::create<业务模板>(rows, *this, key).root().set("current", key == 当前业务ID);
}

void 标签修改页面::showBusiness(int key) {
    // A key whose record has gone falls back to the wedding business, which redraw() relies on
    // after a deletion.
    当前业务ID = saveInfo().尝试获取自定义业务(key) ? key : weddingBusiness;
    顶部业务标题.setText(taxonomy::businessName(当前业务ID));
    // The empty state waits for the new categories: between the old ones and those it would be made and dropped. One
    // that shows already stays, for a business without categories too.
    if (!当前业务的标签Content.quickItem()->childItems().isEmpty())
        root().set("filled", false);
    当前业务的标签Content.clear();
    for (const int id : listedCategories(当前业务ID))
        ui::create<大类型>(当前业务的标签Content, *this, 当前业务ID, id);
    root().set("filled", true);
}

void 标签修改页面::添加业务() {
    if (!roomForBusiness())
        return;
    askTagName(lifetime(), "新建业务", "", "业务", [this](const QString& name) {
        auto& businesses = saveInfo().自定义业务;
        if (std::ranges::any_of(businesses, [&](const auto& entry) { return entry.second->显示业务名 == name; }))
            return 设备硬件调用::inform("新建业务出错", "请检查是否有重名业务");
        // Asked again, as the records may have changed while the popup was open.
        if (!roomForBusiness())
            return;
        const int key = smallestFreeId(businesses.keys(), std::identity());
        businesses.add(key, std::make_shared<业务信息>(name));
        // The new business is opened before the menu is listed, so that its row is the one marked
        // as current.
        showBusiness(key);
        打开顶部业务();
        功能相关::修改业务与标签保存();
    });
}

void 标签修改页面::添加分类() {
    askTagName(lifetime(), "新建" + 顶部业务标题.text() + "其下分类", "", "分类", [this](const QString& name) {
        // If the business has gone meanwhile, nothing is added or saved, and redraw() moves to the
        // wedding business.
        if (const auto business = saveInfo().尝试获取自定义业务(当前业务ID)) {
            if (!business->新建一个分类(name))
                return 设备硬件调用::inform("新建分类错误", "请检查是否有重名分类");
            功能相关::修改业务与标签保存();
        }
        redraw();
    });
}

} // namespace tavo
