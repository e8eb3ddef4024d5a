/*
 * Plays another member of the user's enterprise who edits shared data while the app runs. Each act
 * draws one weighted action: some change the store and then push a live-sync message to the user's
 * account, others only push the message. Records are picked from the app's own data but altered as
 * copies, so the app's objects stay as they were until a message arrives. The store is written
 * before the message goes out, so an app that reloads on the message finds the new state.
 */
#include "monkey/colleague.h"

#include "data/bill.h"
#include "data/business.h"
#include "data/game_manager.h"
#include "data/schedule.h"
#include "data/visit.h"
#include "link/notices.h"
#include "monkey/material.h"
#include "monkey/trail.h"
#include "orders/schedule_page.h"
#include "platform/json/json.h"
#include "services/demo/demo.h"
#include "services/member_list.h"
#include "services/store/store.h"
#include "shell/ui_manager.h"

namespace tavo::test {
namespace {

using services::RecordKind;
using services::Store;
using enum 企业版刷新分类;

// Ties a record type to its place in the store, the category that announces a change, and the name
// that a deletion message carries. The owner stays empty except for bills, which bring their own
// account.
struct Channel {
    RecordKind kind;
    企业版刷新分类 category;
    const char* name;
    QString owner = {};
};

Channel channelOf(const 档期信息&) {
    return {RecordKind::Schedule, 档期数据同步, "档期"};
}

Channel channelOf(const 浏览记录&) {
    return {RecordKind::Visit, 浏览记录同步, "浏览记录"};
}

Channel channelOf(const 账单流水& bill) {
    return {RecordKind::Bill, 刷新流水账单, "流水账单", bill.账单所属账号};
}

void renew(档期信息& schedule) {
    schedule.生成档期唯一码();
}

void renew(浏览记录& visit) {
    visit.生成浏览记录唯一码();
}

void renew(账单流水& bill) {
    bill.账单唯一码 = randomCode();
}

QString enterprise() {
    return GameManager::Sl实例->企业版所属账号;
}

/// Shares nothing with the app's own record.
template <typename T>
T copyOf(const T& record) {
    // The round trip through JSON builds new objects, even behind shared pointers; what the JSON
    // leaves out does not reach the copy. Callers test the copy for null, not the original.
    return json::read<T>(json::write(record));
}

// With the detail page open, its schedule is taken four times in five; otherwise any saved one.
// The result is null when the app has no schedules to choose from.
std::shared_ptr<档期信息> likelySchedule(Dice& dice) {
    auto* page = UIManager::Sl实例->find<档期详情主页>();
    return page && !dice.oneIn(5) ? page->Get档期信息() : dice.among(saveInfo().总档期.all());
}

} // namespace

void Colleague::act() {
    const SaveInfo& saved = saveInfo();
    // The weights are relative and add up to 29.75, so a schedule changes in about 27% of the acts
    // (8 / 29.75) and a member is removed in about 0.5% (0.15 / 29.75).
    dice_.doOneOf({
        {8, [&] { changeSchedule(); }},
        {5, [&] { changeVisit(); }},
        {5, [&] { changeBill(); }},
        {0.2, [&] { replaceAll(saved.总档期); }},
        {0.3, [&] { replaceAll(saved.总浏览记录); }},
        {0.3, [&] { replaceAll(saved.总账单流水); }},
        {0.3, [&] { deletePlan(); }},
        {2, [&] { announce(刷新DIy方案); }},
        {1, [&] { hidePlan(); }},
        {2, [&] { changeBusinesses(); }},
        {1, [&] { changeRole(); }},
        {0.15, [&] { removeMember(); }},
        {0.5, [&] { passMaterialRight(); }},
        {0.5, [&] { applyToJoin(); }},
        {2, [&] { sendNotice(); }},
        {0.5, [&] { announce(刷新企业头像); }},
        {0.5, [&] { announce(刷新公司信息, {anyText(dice_), anyText(dice_), anyText(dice_), anyText(dice_)}); }},
        {0.5,
         [&] { announce(刷新个人修改信息, {json::write(刷新个人修改信息_Json{anyMember(), anyText(dice_), true})}); }},
    });
}

template <typename Record>
void Colleague::save(const Record& record) {
    const Channel channel = channelOf(record);
    const services::Record stored{record.code(), json::write(record), channel.owner};
    // The message below reuses the JSON stored here, so the app and the store receive the same
    // text.
    server_.withStore([&](Store& store) { store.records.save(channel.kind, enterprise(), stored); });
    announce(channel.category, {stored.json});
}

template <typename Record>
void Colleague::remove(const Record& record) {
    const Channel channel = channelOf(record);
    server_.withStore([&](Store& store) { store.records.remove(channel.kind, enterprise(), record.code()); });
    // One category serves all three record types, so the name has to tell the app which kind the
    // code belongs to.
    announce(删除档期或浏览记录或账单, {channel.name, record.code()});
}

/// Whichever record a page holds, it is gone after this; the copies keep the lists from running dry.
template <typename Records>
void Colleague::replaceAll(const Records& records) {
    for (const auto& record : copyOf(records.all())) {
        // Removal comes first because it needs the old code; once renewed, the record could no
        // longer be found under it.
        remove(*record);
        renew(*record);
        save(*record);
    }
}

void Colleague::changeSchedule() {
    const auto schedule = copyOf(likelySchedule(dice_));
    if (!schedule)
        return;
    if (dice_.oneIn(5))
        return remove(*schedule);
    // The weights add up to 10, so the owner changes in one case of five. A renewed code has no
    // removal beside it, so the store then keeps the old record and gains a second one.
    dice_.doOneOf({
        {2, [&] { schedule->归属账号 = anyMember(); }},
        {1, [&] { renew(*schedule); }},
        {1, [&] { schedule->信息表.新郎 = schedule->信息表.酒店 = anyText(dice_); }},
        {1, [&] { schedule->信息表.备注[anyText(dice_)] = anyText(dice_); }},
        {1, [&] { schedule->信息表.清空信息表(); }},
        {1, [&] { schedule->设计图.清空设计图(); }},
        {1, [&] { schedule->档期的类型 = 档期类型(dice_.between(0, 5)); }},
        {1, [&] { schedule->档期办事日期 = DateTime::today().addDays(dice_.between(-9, 9)); }},
        {0.5, [&] { schedule->档期办事日期 = DateTime::max(); }},
        {0.5, [&] { schedule->浏览记录码 = ""; }},
    });
    save(*schedule);
}

void Colleague::changeVisit() {
    const auto schedule = likelySchedule(dice_);
    // Each of the three candidates may be null: no current visit, no schedule or no saved visits.
    // Drawing a null one ends the action at the check below.
    const auto visit =
        copyOf(dice_.among({GameManager::Sl实例->currentVisit(), schedule ? schedule->Get浏览记录() : nullptr,
                            dice_.among(saveInfo().总浏览记录.all())}));
    if (!visit)
        return;
    if (dice_.oneIn(4))
        return remove(*visit);
    dice_.doOneOf({
        {1, [&] { visit->归属账号 = anyMember(); }},
        {1, [&] { renew(*visit); }},
        {1, [&] { visit->喜欢.resize(visit->喜欢.size() / 2); }},
        {2,
         [&] {
             if (const auto plan = dice_.among(Config::总方案信息类(Config::全部方案案标识)))
                 visit->添加喜欢(*plan, 查看素材类型(dice_.between(0, 2)), dice_.between(0, 6));
         }},
    });
    save(*visit);
}

void Colleague::changeBill() {
    const auto schedule = likelySchedule(dice_);
    // Half the time the bill comes from the likely schedule, if there is one. A schedule without
    // bills gives null, and nothing happens.
    const auto bill =
        copyOf(dice_.among(schedule && dice_.oneIn(2) ? saveInfo().billsOf(*schedule) : saveInfo().总账单流水.all()));
    if (!bill)
        return;
    if (dice_.oneIn(3))
        return remove(*bill);
    if (dice_.oneIn(2))
        renew(*bill);
    bill->金额 = dice_.among({0.0, 0.01, 1314.52, 99999999.99});
    bill->备注 = anyText(dice_);
    bill->流水的类型 = 账单流水::流水类型(dice_.between(0, 1));
    save(*bill);
}

// The order and number of the details depend on the category, so each caller must keep to its own
// layout. The trail gets them on one line, cut to 60 characters.
void Colleague::announce(企业版刷新分类 category, const QStringList& details) {
    trail("a colleague sends {0} {1}", int(category), details.join(' ').simplified().left(60));
    send(AgreementType::TavO企业版刷新信息, json::write(企业版Socket通讯内容Json::toAll(category, details)));
}

void Colleague::send(AgreementType kind, const QString& text) {
    server_.push(GameManager::Sl实例->用户账号(), Frame::withText(qint32(kind), text));
}

// May well return the user's own number or the owner's, so callers that must spare the owner
// compare it with enterprise().
QString Colleague::anyMember() {
    namespace demo = services::demo;
    return dice_.among({demo::owner.phone, demo::administrator.phone, demo::staff.phone});
}

void Colleague::deletePlan() {
    server_.withStore([&](Store& store) {
        // The plan is drawn from the store, not from the app's list, and within the same access
        // that removes it. The announcement names no plan.
        store.records.remove(RecordKind::Plan, enterprise(), dice_.among(store.records.plans(enterprise())).code);
    });
    announce(刷新DIy方案);
}

void Colleague::hidePlan() {
    // Only the message goes out; the store is left alone.
    announce(刷新隐藏方案, {"-1", QString::number(dice_.between(0, 6)), dice_.among({"True", "False"}), ""});
}

void Colleague::changeBusinesses() {
    // Starts from the app's copy, not the store's document, and later replaces that whole document
    // with the result.
    auto businesses = copyOf(saveInfo().自定义业务);
    const int key = dice_.between(weddingBusiness, 1);
    // A missing key gives null, and the first branch then creates the business. For an existing
    // one with categories the four other branches are equally likely: 1/4, then 3/4 × 1/3 = 1/4,
    // then half of the remaining 1/2 each. Without categories, a new one takes the place of the
    // last three.
    const auto business = businesses.value(key);
    if (!business)
        businesses[key] = std::make_shared<业务信息>(anyText(dice_));
    else if (dice_.oneIn(4))
        businesses.remove(key);
    else if (const auto category = dice_.among(business->标签信息s); !category || dice_.oneIn(3))
        business->新建一个分类(anyText(dice_));
    else if (dice_.oneIn(2))
        business->删除某标签信息(category);
    else
        category->删除某个标签内容(dice_.among(category->标签内容s));
    const QString text = json::write(businesses);
    server_.withStore(
        [&](Store& store) { store.records.setDocument(services::Document::Businesses, enterprise(), text); });
    announce(刷新自定义义业务_标签, {text});
}

void Colleague::changeRole() {
    QString members;
    server_.withStore([&, phone = anyMember()](Store& store) {
        // The enterprise's own account keeps its role. Even then the member list is announced,
        // unchanged.
        if (auto member = store.enterprises.member(enterprise(), phone); member && phone != enterprise()) {
            member->role = dice_.among({services::Role::Staff, services::Role::Administrator});
            store.enterprises.saveMember(*member);
        }
        // Read after the member is saved and in the same store access, so the list includes the
        // new role.
        members = services::memberListJson(store.enterprises, enterprise());
    });
    announce(刷新人员信息, {"全部成员", members});
}

/// It may be the user.
void Colleague::removeMember() {
    // Kept outside the store access because the message needs the phone and nickname after the
    // member is gone. It stays empty for the owner and for someone already removed, and then
    // nothing is sent.
    std::optional<services::Member> member;
    server_.withStore([&, phone = anyMember()](Store& store) {
        if (phone != enterprise())
            member = store.enterprises.member(enterprise(), phone);
        if (member)
            store.enterprises.removeMember(*member);
    });
    if (!member)
        return;
    trail("a colleague removes {0}", member->phone);
    send(AgreementType::TavO企业版_踢出成员, json::write(QStringList{member->phone, member->nickname}));
}

void Colleague::passMaterialRight() {
    // Three times in four the right goes straight to the user; otherwise the draw may still hit
    // the user.
    const QString phone = dice_.oneIn(4) ? anyMember() : GameManager::Sl实例->用户账号();
    server_.withStore([&](Store& store) {
        if (auto stored = store.enterprises.find(enterprise())) {
            stored->materialManager = phone;
            store.enterprises.update(*stored);
        }
    });
    announce(刷新人员信息, {"设置为素材管理者", phone});
}

void Colleague::applyToJoin() {
    const QString phone = services::demo::outsider.phone;
    // Nothing is stored, so a withdrawal can arrive without any application before it.
    if (dice_.oneIn(3))
        announce(刷新人员信息, {"取消申请成员", phone});
    else
        announce(刷新人员信息, {"申请成员", json::write(企业版申请加入列表{phone, anyText(dice_), "0"})});
}

void Colleague::sendNotice() {
    const auto schedule = likelySchedule(dice_);
    const auto bill = dice_.among(saveInfo().总账单流水.all());
    // The jump target is a schedule, a bill or arbitrary text; a missing schedule or bill leaves
    // it empty.
    const QString jump = dice_.among<QString>(
        {schedule ? 通知::orderJump(订单类跳转细分(dice_.between(0, 1)), schedule->code()) : QString(),
         bill ? bill->code() : QString(), anyText(dice_)});
    通知 notice = 通知::fromMe(通知::通知类型枚举(dice_.between(0, 4)), anyText(dice_), anyText(dice_), jump, 0);
    // Drawn at random without a check, so two notices can share an Id.
    notice.Id = dice_.between(1000, 999'999);
    notice.已读人员 = "";
    trail("a colleague sends a notice of type {0}", notice.类型);
    send(AgreementType::TavO企业版解析通知, json::write(企业版Socket通知内容::toAll(notice)));
}

} // namespace tavo::test
