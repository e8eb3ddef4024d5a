/*
 * Builds the tag editor's rows and carries out what is done on them. An action passes mayEditTags
 * before its popup or dialog opens and again when it is confirmed, then goes through the row's
 * change(), which finds the record by key, edits it and saves. Where a tag is deleted, taxonomy
 * then takes its id out of the plans. Rows hold keys and a reference to the page, and the page's
 * redraw() is the way out when a record is missing.
 */
#include "upload/tag_editor_rows.h"

#include "data/built_in_tags.h"
#include "data/game_manager.h"
#include "link/scripts.h"
#include "toolkit/parts.h"
#include "toolkit/pill_label_item.h"
#include "upload/tag_editor.h"
#include "upload/taxonomy.h"

namespace tavo {
namespace {

// The same id in another business is an ordinary category, so the business is compared first.
const BuiltInTagType* builtInCategory(int business, int id) {
    return business == weddingBusiness ? builtInTagType(id) : nullptr;
}

bool mayEditTags() {
    if (GameManager::Sl实例->Get企业编辑素材权限())
        return true;
    功能相关::修改业务与标签保存(); // Shows its refusal, and sends nothing.
    return false;
}

// The right is checked before the dialog and again on "删除", because it may be withdrawn while the
// dialog is open.
void confirmDeletion(const Lifetime& owner, const QString& title, const QString& text, Action confirmed) {
    if (!mayEditTags())
        return;
    设备硬件调用::确认弹窗_双(title, text, "删除", "取消", owner.guard([confirmed = std::move(confirmed)] {
        if (mayEditTags())
            confirmed();
    }));
}

void bindVisibility(const ui::Toggle& toggle, bool visible, std::function<void(bool)> changed) {
    // The stored state is set silently and before the handler is attached, so that drawing a row
    // does not save. A refused switch to on is set back to off in the same silent way, or the
    // handler would run again for its own correction.
    toggle.setOnSilently(visible);
    toggle.onChanged(
        [toggle, changed = std::move(changed)](bool on) { mayEditTags() ? changed(on) : toggle.setOnSilently(!on); });
}

/// The business goes last, so that no plan is left under a key that the next business will take.
Task<> deleteBusiness(int key, Action done) {
    const auto overlay = 等待("正在删除业务...");
    // A failure leaves the business and its remaining plans in place, and `done` does not run, so
    // the list stays as it was.
    if (const QString failure = co_await taxonomy::deletePlansOf(key); !failure.isNull())
        co_return 设备硬件调用::inform("删除业务", failure);
    saveInfo().自定义业务.remove(key);
    功能相关::修改业务与标签保存();
    done();
}

} // namespace

void askTagName(const Lifetime& owner, const QString& 标题, const QString& 默认值, const QString& 提示,
                标签信息修改与创建全屏弹窗::Named named) {
    // Wraps the callback so that the right is checked once more when the name arrives; without it
    // the name is dropped.
    const auto ifStillAllowed = [named = std::move(named)](const QString& name) {
        if (mayEditTags())
            named(name);
    };
    if (mayEditTags())
        ui::create<标签信息修改与创建全屏弹窗>(owner, 标题, 默认值, ifStillAllowed, 提示);
}

业务模板::业务模板(const ui::Item& parent, 标签修改页面& page, int 业务编号)
    : Component(parent, "我的页面/我的上传/业务模板"), page_(page), key_(业务编号) {
    root().setName(QString::number(key_));
    业务名字.setText(taxonomy::businessName(key_));
    // The wedding business can be hidden, but neither renamed nor deleted.
    修改.setVisible(key_ != weddingBusiness);
    删除.setVisible(key_ != weddingBusiness);
    bindVisibility(显示, saveInfo().尝试获取自定义业务(key_)->业务可见,
                   [this](bool visible) { change([&](业务信息& business) { business.业务可见 = visible; }); });
    修改.onClick([this] { 修改func(); });
    删除.onClick([this] { 删除func(); });
    ui::Button(root()).onClick([this] { page_.enterBusiness(key_); });
}

void 业务模板::change(const std::function<void(业务信息&)>& edit) {
    const auto business = saveInfo().尝试获取自定义业务(key_);
    if (!business)
        return page_.redraw();
    // redraw() clears the rows, this one included, so nothing may use the row after that call;
    // hence the return above.
    edit(*business);
    功能相关::修改业务与标签保存();
}

void 业务模板::修改func() {
    const QString old = 业务名字.text();
    askTagName(lifetime(), "修改原" + old + "业务名称", old, "业务", [this](const QString& name) {
        change([&](业务信息& business) {
            business.显示业务名 = name;
            业务名字.setText(name);
            page_.修改了业务名字(key_, name);
        });
    });
}

void 业务模板::删除func() {
    confirmDeletion(
        lifetime(), "删除业务", "是否删除" + 业务名字.text() + "业务?其下所有方案与标签都会被删除!",
        [this] { appLifetime().start(deleteBusiness(key_, page_.guard([&page = page_] { page.redraw(); }))); });
}

// A built-in category comes without the tools that it could not use.
大类型::大类型(const ui::Item& parent, 标签修改页面& page, int 当前业务, int 标签ID)
    : Component(parent,
                builtInCategory(当前业务, 标签ID) ? "我的页面/我的上传/默认大类型" : "我的页面/我的上传/大类型"),
      page_(page),
      business_(当前业务),
      id_(标签ID) {
    // For a built-in category this also creates the missing record, so that its visibility has
    // somewhere to be stored.
    const auto category = taxonomy::category(business_, id_);
    const BuiltInTagType* 官方 = builtInCategory(business_, id_);
    root().setName(官方 ? 官方->name : QString::number(id_));
    name.setText(category->显示标签类型名);
    // The values of a built-in category come from the configuration's presets, while its shown
    // name and visibility come from the record.
    创建子集((官方 ? 官方->withValues(GameManager::Sl实例->Cfg.*官方->presets) : category)->标签内容s, 官方);
    root().set("filled", true);

    bindVisibility(显示, category->标签可见, [this](bool visible) {
        // exchange gives the former value, so switching to the state already stored counts as no
        // change and saves nothing.
        change([&](标签信息& record) { return std::exchange(record.标签可见, visible) != visible; });
    });
    if (官方)
        return;
    ui::Button(child("编辑")).onClick([this] { 打开修改_大类型(); });
    ui::Button(child("删除")).onClick([this] { 打开删除_大类型(); });
    ui::Button(child("加号")).onClick([this] { 打开新建_内容(); });
}

bool 大类型::change(const std::function<bool(标签信息&)>& edit) {
    const auto category = taxonomy::category(business_, id_);
    if (!category)
        page_.redraw();
    // When the category has gone, the row may have been cleared by redraw(), so only the local
    // pointer is read from here on. The result tells the caller whether something was saved.
    if (!category || !edit(*category))
        return false;
    功能相关::修改业务与标签保存();
    return true;
}

// The page's first built-in value comes from the template, and the others take its look.
void 大类型::创建子集(const List<标签内容>& 子内容, bool 官方) {
    // A reference to the page's slot: what is assigned below serves the page's other categories
    // too. The QPointer turns null when its item is destroyed, for example by a redraw, and the
    // next built-in value is then stamped from the template again.
    QPointer<ui::PillLabelItem>& look = page_.builtInValueLook();
    for (const auto& value : 子内容) {
        if (官方 && look) {
            ui::PillLabelItem* plate = look->twin(ALL子标签.quickItem());
            plate->setObjectName(format("标签{0}", value->内容ID));
            plate->setText(value->显示标签_内容名);
            ui::completePart(plate);
            continue;
        }
        const ui::Item chip = ALL子标签.stamp(官方 ? "默认子标签" : "子标签");
        const ui::Label label = chip.child("name");
        label.setText(value->显示标签_内容名);
        chip.setName(format("标签{0}", value->内容ID));
        if (官方) {
            // Should the cast give null, the look stays unset and the next value is stamped as
            // well. Built-in values get no edit or delete buttons.
            look = qobject_cast<ui::PillLabelItem*>(chip.quickItem());
            continue;
        }
        ui::Button(chip.child("编辑")).onClick([this, id = value->内容ID, label] { renameValue(id, label); });
        ui::Button(chip.child("删除")).onClick([this, id = value->内容ID, chip] { deleteValue(id, chip); });
    }
}

void 大类型::打开修改_大类型() {
    askTagName(lifetime(), "修改原【" + name.text() + "】标签名称", name.text(), "标签名称",
               [this](const QString& text) {
                   change([&](标签信息& category) {
                       name.setText(text);
                       return std::exchange(category.显示标签类型名, text) != text;
                   });
               });
}

void 大类型::打开删除_大类型() {
    confirmDeletion(lifetime(), "删除总标签", "删除【" + name.text() + "】会删除其下所有标签,确认删除吗?", [this] {
        const auto business = saveInfo().尝试获取自定义业务(business_);
        // The record is removed and saved before the plans are stripped, and both need business_
        // and id_. destroy() therefore comes last.
        if (business && business->删除某标签信息(taxonomy::category(business_, id_))) {
            功能相关::修改业务与标签保存();
            taxonomy::删除大类型修改方案下标签(business_, id_);
        }
        destroy();
    });
}

void 大类型::打开新建_内容() {
    askTagName(lifetime(), "新建" + name.text() + "其下标签内容", "", "标签名称", [this](const QString& text) {
        change([&](标签信息& category) {
            const bool added = category.新建一个标签内容(text);
            if (added)
                创建子集({category.标签内容s.back()}, false);
            else
                设备硬件调用::inform("新建标签错误", "请检查是否有重名标签");
            return added;
        });
    });
}

void 大类型::renameValue(int id, const ui::Label& label) {
    const QString old = label.text();
    askTagName(lifetime(), "修改原【" + old + "】名称", old, "标签内容", [this, id, label](const QString& text) {
        change([&](标签信息& category) {
            const auto value = category.根据Id找_标签内容s_对应子集(id);
            if (!value) {
                // The category is still there but the value is not: the page is drawn anew, and
                // false keeps change() from saving.
                page_.redraw();
                return false;
            }
            value->显示标签_内容名 = text;
            label.setText(text);
            return true;
        });
    });
}

void 大类型::deleteValue(int id, const ui::Item& chip) {
    const QString text = "确认删除【" + ui::Label(chip.child("name")).text() + "】标签吗?";
    confirmDeletion(lifetime(), "删除子标签", text, [this, id, chip] {
        chip.destroy();
        // Plans are stripped of the id only if the record really lost the value. Otherwise they
        // are left as they are.
        if (change([&](标签信息& category) {
                return category.删除某个标签内容(category.根据Id找_标签内容s_对应子集(id));
            }))
            taxonomy::删除子标签修改方案下标签(business_, id_, id);
    });
}

} // namespace tavo
