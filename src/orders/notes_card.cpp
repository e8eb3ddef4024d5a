/*
 * Keeps an ordered map of titled notes in step with one block on screen for each. A note is found
 * by its block's position, so the map and the blocks must change together and keep the same order.
 * Edits go through passOn to the schedule edit once 初始化 has supplied one, and until then stay in
 * the card. Removing a note also posts the edit at once.
 */
#include "orders/notes_card.h"

#include "data/game_manager.h"
#include "orders/schedule_access.h"
#include "platform/error.h"
#include "shell/page.h"
#include "shell/text_helpers.h"

namespace tavo {

备注卡片版::备注卡片版(const ui::Item& root) : Component(root) {
    添加新备注.onClick([this] { Add备注页面(); });
    showNotes();
}

void 备注卡片版::初始化(ScheduleEdit& edit) {
    dqxx = &edit;
    本地备注 = edit.fields().信息表.备注;
    showNotes();
}

void 备注卡片版::showNotes() {
    blocks_.clear();
    for (const auto& [title, text] : 本地备注)
        addBlock(title, text);
    检测备注新建();
}

void 备注卡片版::addBlock(const QString& title, const QString& text) {
    const ui::Item block = blocks_.stamp("预制体新备注");
    const ui::Field titleField = block.child("名称/内容");
    const ui::Field textField = block.child("备注内容/内容");
    // The fields are filled before their handlers are attached, so that showing a note does not
    // count as an edit.
    titleField.setText(title);
    textField.setText(text);
    Vtq_InputField修改调用(titleField, [this, block](const QString& typed) { rename(block, typed); });
    Vtq_InputField修改调用(textField, [this, block](const QString& typed) {
        noteOf(block).second = typed;
        passOn();
    });
    ui::Button(block.child("名称/删除")).onClick([this, block] { askToDelete(block); });
}

备注卡片版::Notes::value_type& 备注卡片版::noteOf(const ui::Item& block) {
    const std::vector<ui::Item> blocks = blocks_.children();
    const auto place = std::ranges::find(blocks, block);
    if (place == blocks.end())
        throw Error("备注已被删除");
    return 本地备注.begin()[place - blocks.begin()];
}

void 备注卡片版::Add备注页面() {
    auto number = std::ssize(本地备注);
    if (number >= Config::最大档期内备注数量)
        return;
    // Counting starts at the number of notes and skips titles in use: with 备注1 and 备注2 left, 备注2
    // is taken, so the new note is 备注3.
    while (本地备注.contains(format("备注{0}", number)))
        ++number;
    const QString title = format("备注{0}", number);
    本地备注.add(title, "");
    addBlock(title, "");
    passOn();
    检测备注新建();
    start([this]() -> Task<> {
        co_await frames(2); // The new block has its height by then.
        root().call("scrollToEnd");
    });
}

void 备注卡片版::rename(const ui::Item& block, QString title) {
    QString& key = noteOf(block).first;
    if (title == key)
        return;
    // A title that another note holds gets the time appended until it is free or is the note's
    // own.
    while (title != key && 本地备注.contains(title))
        title += DateTime::now().toString("HH/mm/ss");
    // The key is set before the field is rewritten, so a rename that this triggers finds the title
    // unchanged and returns.
    key = title;
    if (const ui::Field field = block.child("名称/内容"); field.text() != title)
        field.setText(title);
    passOn();
}

void 备注卡片版::askToDelete(const ui::Item& block) {
    if (本地备注.size() == 1)
        return 设备硬件调用::inform("禁止删除", "至少需要一个备注");
    设备硬件调用::确认弹窗_双("删除备注", "是否删除备注 " + noteOf(block).first + " ?", "删除", "取消",
                              guard([this, block] { remove(block); }));
}

void 备注卡片版::remove(const ui::Item& block) {
    // The note goes first, because its title is found through the block's place among the others.
    本地备注.remove(noteOf(block).first);
    block.destroy();
    passOn();
    检测备注新建();
    保存();
}

void 备注卡片版::检测备注新建() {
    添加新备注.setEnabled(std::ssize(本地备注) < Config::最大档期内备注数量);
}

void 备注卡片版::passOn() {
    if (dqxx)
        dqxx->change([this](ScheduleEdit::Fields& fields) { fields.信息表.备注 = 本地备注; });
}

void 备注卡片版::保存() {
    if (dqxx && requireSchedule(dqxx->code(), ownsSchedule))
        dqxx->post();
}

} // namespace tavo
