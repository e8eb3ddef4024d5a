/*
 * Writes each order of the book as a schedule record and a visit record, adds two visits that
 * belong to no order, and stores the bills. A schedule's contents follow from the order's number,
 * occasion, money and days ahead, with no random choice here. The book behind the schedules is
 * also the one passed to billsOf, which keeps the order codes in the bills matched to a schedule.
 */
#include "services/demo/order_book.h"

namespace tavo::services::demo {
namespace {

constexpr const char* weddingWishes[] = {
    "红金配色，想要有屋檐和灯笼。双方父母会上台，台阶要低一些。",
    "白绿色系，草坪仪式。新娘喜欢铃兰，迎宾区不用气球。",
    "香槟色为主，简洁一点。预计 22 桌，主桌要长桌。",
    "想要星空顶和烛光通道。新郎有一段吉他弹唱，需留出位置。",
    "粉紫色花园风，多用鲜花。有几位小朋友做花童。",
};
// Indexed by the number of the Occasion, so the rows must keep the order of that enum and a new
// occasion needs a row.
constexpr const char* otherWishes[] = {
    "",
    "奶油色气球拱门，要甜品台和抓周区。",
    "喜庆但不要太艳，主桌背后放全家福。",
    "傍晚开始，串灯加长桌，约 40 人。",
    "两个标准展位，前一晚进场搭建。",
    "签到墙加小型舞台，需要两支无线话筒。",
};

Json information(const Order& order) {
    const bool wedding = order.occasion == Occasion::Wedding;
    const bool baby = order.occasion == Occasion::Baby;
    const bool birthday = order.occasion == Occasion::Birthday;
    const bool hosted = !wedding && !baby && !birthday;
    const auto only = [](bool applies, const char* text) { return applies ? text : ""; };
    // The step of 1000 keeps the contacts of different orders apart: those of order 9 end in 9001
    // and 9002.
    const auto phone = [&](int contact) { return QString::number(13'900'000'000LL + order.number * 1000LL + contact); };
    Json::Members notes{{"风格要求", wedding ? weddingWishes[order.number % std::size(weddingWishes)]
                                             : otherWishes[int(order.occasion)]}};
    if (order.received > 0)
        notes.emplace_back("场地", "前一天 20:00 后可进场，货梯在北门。");
    // A wedding names the couple; a baby or birthday party names its guest of honour and puts the
    // second person in charge; other occasions put both in charge. The budget is the next multiple
    // of 5,000 above the quote: 9,800 gives 10,000, and 10,000 gives 15,000.
    return Json::object({
        {"联系人1电话", phone(1)},
        {"联系人2电话", phone(2)},
        {"酒店", order.venue},
        {"预算", (order.quote / 5000 + 1) * 5000},
        {"备注", Json::object(notes)},
        {"新郎", only(wedding, order.firstName)},
        {"新娘", only(wedding, order.secondName)},
        {"新郎地址", wedding ? format("西湖区桂花城 {0} 幢", order.number % 30 + 1) : ""},
        {"新娘地址", wedding ? format("滨江区春江苑 {0} 幢", order.number % 17 + 2) : ""},
        {"宝宝名", only(baby, order.firstName)},
        {"寿星名", only(birthday, order.firstName)},
        {"负责人1", hosted ? order.firstName : only(!wedding, order.secondName)},
        {"负责人2", only(hosted, order.secondName)},
    });
}

Json quote(const Order& order) {
    std::vector<Json> lines;
    // A fifth, rounded down to a hundred. The first line takes what is left, so the three add up
    // to the quote exactly: 9,800 gives 6,000, 1,900 and 1,900.
    const int share = order.quote / 500 * 100;
    for (const auto& [item, price] :
         {std::pair{"场地布置", order.quote - 2 * share}, {"花艺", share}, {"灯光音响", share}}) {
        if (price > 0)
            lines.push_back(Json::object({{"内容", item}, {"单价", price}, {"数量", 1}, {"划掉", false}}));
    }
    return Json::object(
        {{"模板编号", 0}, {"子模板号", 0}, {"表单详情s", Json::array(lines)}, {"启用说明", false}, {"说明", nullptr}});
}

/// Borrows the media of an official plan.
std::vector<Json> designItems(Studio& studio, const Order& order, const Plan& model) {
    std::vector<Json> items;
    const auto add = [&](Media kind, int index) {
        // The id is also the file's name, and the path in the record is the tail of the storage
        // key, so the two must stay in step: order 9's first picture is D00009/0.jpg.
        const int id = int(items.size());
        const QString path = format("{0}/{1}.{2}", order.code(), id, kind == Media::Video ? "mp4" : "jpg");
        const QString key = enterpriseKey("企业版/档期数据/" + path);
        studio.reuse(mediaKey(model, kind, index), key);
        if (kind == Media::Video)
            studio.reuse(coverKey(model), videoCoverKey(key));
        items.push_back(Json::object({{"id", id}, {"类型", int(kind)}, {"路径", path}}));
    };
    add(Media::Picture, 0);
    add(Media::Picture, 1);
    // The plan that seedOrders picks for this order must have a panorama and a video to borrow.
    if (order.number == confirmedOrder.number) {
        add(Media::Panorama, 0);
        add(Media::Video, 0);
    }
    return items;
}

Json design(Seeding& seeding, const Order& order, const Plan& model) {
    // Stored by number, so the order of the names matters.
    enum Progress { NotStarted, UnderWay, Finished };
    const int daysAhead = order.daysAhead.value_or(365);
    // Undated orders count as a year away and so are not started. From 30 down to 8 days ahead the
    // design is under way; after that it is finished, dated ten days before the event, which is at
    // least three days ago.
    const Progress progress = order.received == 0 || daysAhead > 30 ? NotStarted : daysAhead > 7 ? UnderWay : Finished;
    // Only table orders get drawings, and only until 14 days after the event, so invented orders
    // add no media.
    const bool drawn = progress != NotStarted && order.number <= orderCount && daysAhead > -15;
    return Json::object({
        {"设计图进度", int(progress)},
        {"完成设计时间", progress == Finished ? seeding.daysAgo(10 - daysAhead) : DateTime::min()},
        {"设计内容", Json::array(drawn ? designItems(seeding.studio, order, model) : std::vector<Json>())},
    });
}

Json schedule(Seeding& seeding, const Order& order, const Plan& favourite) {
    const int booked = bookedDaysAgo(order);
    // The min keeps the lower bound from passing the upper one, which std::clamp forbids. Order 9,
    // booked 56 days ago with its event 3 days past, was last seen 9 days ago; upcoming and
    // undated orders fall to the lower bound too.
    const int lastSeen = std::clamp(-order.daysAhead.value_or(0), std::min(order.number, booked), booked);
    // Creation falls in the first hour after nine and the last viewing after that hour, so a
    // viewing on the booking day still comes later. An order without a date gets DateTime::max().
    // The ceremony time varies only in its time of day.
    return Json::object({
        {"计算该档期收款", double(order.received)},
        {"档期创建时间", seeding.daysAgo(booked, order.number % 60)},
        {"档期最后查看时间", seeding.daysAgo(lastSeen, 60 + order.number * 37 % 500)},
        {"仪式时间", order.number % 3 == 0 ? DateTime(2024, 1, 1, 17, 58) : DateTime(2024, 1, 1, 11, 30)},
        {"档期唯一码", order.code()},
        {"归属账号", order.holder.phone},
        {"归属人当前昵称", QString(order.holder.nickname).right(2)},
        {"档期办事日期", order.daysAhead ? seeding.now.date().addDays(*order.daysAhead) : DateTime::max()},
        {"浏览记录码", order.visitCode()},
        {"档期的类型", int(order.occasion)},
        {"信息表", information(order)},
        {"设计图", design(seeding, order, favourite)},
        {"报价表", quote(order)},
        {"仪式流程的表", Json::array()},
        {"仪式流程的表_模板编号", 0},
        {"仪式流程的表_子模板号", 0},
        {"接亲流程的表", Json::object({{"接亲表s", Json::array()}, {"接亲表_模板编号", 0}, {"接亲表_子模板号", 0}})},
        {"表头色", Json::object({{"仪式流程表头颜色", 0}, {"接亲流程表头颜色", 0}})},
    });
}

Json like(const Plan& plan, Media kind, int index) {
    return Json::object({{"方案名", plan.name},
                         {"方案索引", plan.id},
                         {"Diyid", ""},
                         {"地址位置_", 0},
                         {"内容类型", int(kind)},
                         {"内容索引", index}});
}

void addVisit(const Seeding& seeding, const QString& code, DateTime time, const Account& holder,
              std::vector<Json> likes) {
    seeding.add(RecordKind::Visit, code,
                Json::object({{"浏览时间", time},
                              {"喜欢", Json::array(std::move(likes))},
                              {"浏览记录唯一码", code},
                              {"归属账号", holder.phone},
                              {"归属人当前昵称", holder.nickname}}),
                holder);
}

void addBill(const Seeding& seeding, const Bill& bill) {
    const QString code = codeOf('B', bill.number);
    seeding.add(RecordKind::Bill, code,
                Json::object({{"操作时间", bill.time},
                              {"流水的类型", int(bill.income)},
                              {"所属档期码", bill.orderCode},
                              {"金额", bill.amount},
                              {"备注", bill.note},
                              {"账单唯一码", code},
                              {"账单所属账号", bill.holder.phone},
                              {"账单所属账号_昵称", bill.holder.nickname}}),
                bill.holder);
}

} // namespace

void seedOrders(Seeding& seeding, bool large) {
    const std::vector<Plan> plans = shownPlans();
    const std::vector<Order> book = orderBook(large ? largeOrderCount : orderCount);
    for (const Order& order : book) {
        // The two are eight places apart in the list; with 24 plans, order 25 wraps round to the
        // first and the ninth.
        const Plan& favourite = plans[(order.number - 1) % plans.size()];
        const Plan& runnerUp = plans[(order.number + 7) % plans.size()];
        seeding.add(RecordKind::Schedule, order.code(), schedule(seeding, order, favourite), order.holder);
        // Same day and minute as the schedule's creation. Likes count pictures from 0, so a
        // favourite needs at least three.
        addVisit(seeding, order.visitCode(), seeding.daysAgo(bookedDaysAgo(order), order.number % 60), order.holder,
                 {like(favourite, Media::Picture, 0), like(favourite, Media::Picture, 2),
                  like(runnerUp, Media::Picture, 1)});
    }
    const std::vector<Json> likes{like(fullPlan, Media::Picture, 0), like(fullPlan, Media::Picture, 2),
                                  like(fullPlan, Media::Panorama, 0), like(fullPlan, Media::Video, 0)};
    addVisit(seeding, staffsLooseVisit, seeding.daysAgo(2, 320), staff, likes);
    addVisit(seeding, ownersLooseVisit, seeding.daysAgo(1, 405), owner, likes);
    for (const Bill& bill : billsOf(seeding, book, large ? largeBillCount : 0))
        addBill(seeding, bill);
}

} // namespace tavo::services::demo
