/*
 * Shows a category's values as chips and keeps the names that are on. A press on a chip goes
 * through choose(), which updates 选中的标签, and showSelection() then sets all chips from that list.
 * The list is the one source of truth, and selection() reads only it.
 */
#include "browse/filter_bar.h"

#include "data/built_in_tags.h"
#include "data/game_manager.h"
#include "platform/format.h"

namespace tavo {

List<标签信息> builtInCategories() {
    List<标签信息> categories;
    for (const BuiltInTagType& type : builtInTagTypes)
        categories.push_back(type.withValues(GameManager::Sl实例->Cfg.*type.presets));
    return categories;
}

Home_FilterBar::Home_FilterBar(const ui::Item& parent, const 标签信息& category, const QString& title, bool 显示全部)
    : Component(parent, "侧边栏/大标签"), category_(category.标签ID, category.显示标签类型名) {
    root().setName(format("{0}_{1}", category.标签ID, category.显示标签类型名));
    root().set("empty", !显示全部 && category.标签内容s.empty());
    标题.setText(title);
    全部.setVisible(显示全部);
    // The new state is ignored: pressing 全部 while it is on clears an empty list, and
    // showSelection() turns it on again.
    全部.onChanged([this](bool) { 切换到全部(); });
    创建筛选内容(category.标签内容s);
}

void Home_FilterBar::创建筛选内容(const List<标签内容>& 内容) {
    for (const auto& value : 内容) {
        const QString name = value->显示标签_内容名;
        const ui::Toggle& chip = chips_.emplace_back(Content.stamp());
        chip.setName(name);
        chip.setText(name);
        chip.onChanged([this, name](bool on) { choose(name, on); });
    }
}

void Home_FilterBar::适配UI到筛选内容(const List<标签信息>& selection) {
    const auto own = std::ranges::find(selection, category_.标签ID, &标签信息::标签ID);
    if (own == selection.end())
        return;
    for (const auto& value : (*own)->标签内容s) {
        // setOn() is used rather than the silent form, because the chip's handler is what adds the
        // name to 选中的标签. A value without a chip is passed over.
        if (const auto chip = std::ranges::find(chips_, value->显示标签_内容名, &ui::Item::name); chip != chips_.end())
            chip->setOn(true);
    }
}

void Home_FilterBar::切换到全部() {
    选中的标签.clear();
    showSelection();
}

std::shared_ptr<标签信息> Home_FilterBar::selection() const {
    return categoryOf(category_.标签ID, category_.显示标签类型名, 选中的标签);
}

void Home_FilterBar::choose(const QString& value, bool on) {
    // Removing first prevents a double entry.
    选中的标签.removeAll(value);
    if (on)
        选中的标签 << value;
    showSelection();
}

void Home_FilterBar::showSelection() const {
    // Set silently, as the handlers would otherwise change the selection while it is being shown.
    全部.setOnSilently(选中的标签.isEmpty());
    for (const ui::Toggle& chip : chips_)
        chip.setOnSilently(选中的标签.contains(chip.name()));
}

} // namespace tavo
