/*
 * Edits work on the plan object itself: fields and chips write into it, and save() then marks it
 * unsynced and stores it. Tag names live in the storefront's shared 总标签, while a plan holds only
 * tag ids, so a rename reaches every plan without touching one. Adding and renaming change that
 * table first and leave the chips to the reply in saveTags; deleting takes the chip away directly.
 */
#include "share/storefront_plan_editor.h"

#include "data/game_manager.h"
#include "platform/number_format.h"
#include "share/storefront_page.h"
#include "shell/text_helpers.h"
#include "upload/name_popup.h"

namespace tavo {
namespace {

OrderedMap<int, QString>& tags() {
    return saveInfo().小程序数据->总标签;
}

} // namespace

// The flag is lowered before the plan is stored, so that the stored plan does not pass for synced.
// Set同步 does the same for the storefront as a whole.
void saveAsUnsynced(小程序方案data& plan) {
    管理小程序页面::Set同步(false);
    plan.已同步 = false;
    plan.保存方案到企业版数据库();
}

小程序方案编辑页面::小程序方案编辑页面(std::shared_ptr<小程序方案data> Fa, const Picture& cover)
    : UiBase("我的页面/小程序/小程序方案编辑"), 当前方案(std::move(Fa)) {
    ui::Image(child("raw")).setPicture(cover);
    同步标签.set("synced", 当前方案->已同步);

    bindText(child("名称"), &小程序方案data::名称);
    bindText(child("场地"), &小程序方案data::酒店);
    bindText(child("介绍"), &小程序方案data::描述);
    const ui::Field 价格 = child("价格");
    价格.setText(QString::number(当前方案->报价));
    检测实时保存(价格, [this](const QString& text) {
        if (const auto price = parseInt(text)) {
            当前方案->报价 = *price;
            save();
        }
    });

    // The copy into a std::map puts the chips in ascending order of id, whatever order the table
    // keeps: 3, 1, 2 is shown as 1, 2, 3.
    for (const auto& [id, name] : std::map(tags().begin(), tags().end()))
        创建1个标签UI(id, name);
    ui::Toggle(child("标签管理")).onChanged([this](bool on) { 标签状态切换func(on); });
    ui::Button(child("新建标签")).onClick([this] {
        ui::create<标签信息修改与创建全屏弹窗>(
            lifetime(), "新建小程序标签", "", [this](const QString& name) { 新建标签func(name); }, "小程序标签");
    });
}

// The field is filled before it is watched, so that opening the page does not count as an edit.
void 小程序方案编辑页面::bindText(const ui::Field& field, QString 小程序方案data::* member) {
    field.setText(*当前方案.*member);
    检测实时保存(field, [this, member](const QString& text) {
        *当前方案.*member = text;
        save();
    });
}

void 小程序方案编辑页面::save() {
    同步标签.set("synced", false);
    saveAsUnsynced(*当前方案);
}

ui::Item 小程序方案编辑页面::创建1个标签UI(int ID, const QString& NAME) {
    const ui::Label chip = 标签父对象.stamp("标签模板");
    // chipOf finds the chip again by this name, so both must build it alike.
    chip.setName("标签" + QString::number(ID));
    chip.setText(NAME);
    const ui::Toggle chosen = chip.child("选择模式");
    chosen.setOn(std::ranges::count(当前方案->标签组, ID) > 0);
    chosen.onChanged([this, ID](bool on) { 当前方案打开关闭标签(ID, on); });
    chip.on("editTapped", [this, ID] { 修改标签(ID); });
    chip.on("deleteTapped", [this, ID] { 删除标签(ID); });
    return chip;
}

void 小程序方案编辑页面::当前方案打开关闭标签(int id, bool b) {
    // Erasing first keeps an id in the list at most once, even if it is switched on twice: with 4
    // switched on, [4, 7] becomes [7, 4].
    std::erase(当前方案->标签组, id);
    if (b)
        当前方案->标签组.push_back(id);
    save();
}

void 小程序方案编辑页面::标签状态切换func(bool b) {
    for (const ui::Item& chip : 标签父对象.children())
        chip.set("editing", b);
}

void 小程序方案编辑页面::新建标签func(const QString& name) {
    using Entry = OrderedMap<int, QString>::value_type;
    if (std::ranges::count(tags(), name, &Entry::second) > 0)
        return 设备硬件调用::inform("新建标签出错", "请检查是否有重名小程序标签");
    const int key = smallestFreeId(tags(), &Entry::first);
    // The name is in the table before the reply comes; its chip is made only by the reply, in
    // saveTags.
    tags().add(key, name);
    saveTags();
}

void 小程序方案编辑页面::saveTags() {
    // A later save may take the place of an earlier one, so each reply answers for all the tags.
    小程序数据::同步小程序标签到数据库(guard([this] {
        for (const auto& [id, name] : tags()) {
            if (const ui::Item chip = chipOf(id))
                ui::Label(chip).setText(name);
            else
                创建1个标签UI(id, name).set("editing", true);
        }
    }));
}

void 小程序方案编辑页面::修改标签(int 标签ID) {
    const QString name = tags().value(标签ID);
    const auto rename = [this, 标签ID](const QString& s) {
        tags()[标签ID] = s;
        管理小程序页面::Set同步(false);
        saveTags();
    };
    ui::create<标签信息修改与创建全屏弹窗>(lifetime(), "修改原" + name + "标签名称", name, rename, "小程序标签");
}

void 小程序方案编辑页面::删除标签(int 标签ID) {
    const auto remove = [this, 标签ID] {
        管理小程序页面::Set同步(false);
        // Without a chip the tag is not deleted at all, and the chip goes only when the deletion
        // reports success.
        if (const ui::Item chip = chipOf(标签ID); chip && saveInfo().小程序数据->删除1个标签(标签ID))
            chip.destroy();
    };
    设备硬件调用::确认弹窗_双("删除小程序标签", "确认删除【" + tags().value(标签ID) + "】标签？", "删除", "取消",
                              guard(remove));
}

} // namespace tavo
