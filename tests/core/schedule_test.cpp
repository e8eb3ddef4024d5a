/*
 * Checks what a schedule derives from its bills, quote, visits and dates. The fixture puts one
 * schedule into the save data and sets the clock to 15:00 on 1 May 2024. Tests then edit records
 * through shared pointers, or swap them in the lists by code, and expect the derived values to
 * follow without an explicit refresh.
 */
#include "core_fixture.h"

namespace tavo::test {
namespace {

class Schedule : public DeviceTest {
protected:
    // Members are built before this body runs, so whatever the schedule takes from the clock
    // during its own construction is not the time set here.
    Schedule() {
        setWallClock(today + 15h);
        game.SaveInfo.总档期.push_back(schedule);
    }

    std::shared_ptr<账单流水> addBill(double amount, 账单流水::流水类型 kind = 账单流水::流水类型::收入) {
        const auto bill = std::make_shared<账单流水>();
        bill->所属档期码 = schedule->code();
        bill->金额 = amount;
        bill->流水的类型 = kind;
        game.SaveInfo.总账单流水.push_back(bill);
        return bill;
    }

    const DateTime today{2024, 5, 1};
    const std::shared_ptr<档期信息> schedule = std::make_shared<档期信息>();
};

TEST_F(Schedule, StageLabelsAtTheirBoundaries) {
    // Although the clock says 15:00, the line is drawn at midnight: `today` is past, one second
    // later is not. Past: no income is 流失, too little 未结清, enough 完成. Ahead: no income is 意向, some
    // is 待执行 up to exactly seven days and 报价确认 beyond. The amounts 214.2, 298.4 and 487.4 make
    // 1000 and must count as full payment.
    const struct {
        DateTime date;
        int quote;
        std::vector<double> income;
        const char* stage;
    } cases[] = {
        {today, 1000, {}, "流失"},
        {today + 1s, 1000, {}, "意向"},
        {DateTime::max(), 1000, {}, "意向"},
        {DateTime::min(), 0, {}, "流失"},
        {today, 1000, {1000}, "完成"},
        {today, 1000, {214.2, 298.4, 487.4}, "完成"},
        {today, 1000, {999.99}, "未结清"},
        {today.addDays(-1), 0, {0.01}, "完成"},
        {today + 1s, 1000, {1000}, "待执行"},
        {today.addDays(7), 1000, {1}, "待执行"},
        {today.addDays(7) + 1s, 1000, {1}, "报价确认"},
        {DateTime::max(), 1000, {2000}, "报价确认"},
    };
    for (const auto& [date, quote, income, stage] : cases) {
        game.SaveInfo.总账单流水.clear();
        // An expense in each case, larger than the quotes; counted as income, it would turn 流失
        // into 完成.
        addBill(5000, 账单流水::流水类型::支出);
        for (const double amount : income)
            addBill(amount);
        schedule->档期办事日期 = date;
        schedule->报价表.快捷修改总报价(quote);
        EXPECT_EQ(schedule->检查小标签().toStdString(), stage) << date.toString().toStdString();
    }
}

TEST_F(Schedule, IncomeFollowsEveryEditOfTheBills) {
    schedule->报价表.快捷修改总报价(1000);
    const auto bill = addBill(125);
    // 125 of 1000 is 12.5%, rounded up.
    EXPECT_EQ(schedule->计算收款比例(), "13%");
    bill->金额 = 1500;
    EXPECT_EQ(schedule->计算收款比例(), "150%");
    bill->所属档期码.clear();
    EXPECT_FALSE(schedule->是否收款());
    bill->所属档期码 = schedule->档期唯一码;
    EXPECT_TRUE(schedule->是否收款());

    // Has the same code as the bill it copies, so put replaces that one: the income becomes 7, not
    // 1507. Removing by the old bill's code then takes out the copy.
    const auto synced = std::make_shared<账单流水>(*bill);
    synced->金额 = 7;
    game.SaveInfo.总账单流水.put(synced);
    EXPECT_EQ(schedule->计算该档期收款(), 7);
    game.SaveInfo.总账单流水.remove(bill->code());
    EXPECT_EQ(schedule->计算该档期收款(), 0);
}

TEST_F(Schedule, ItsBillsComeOldestFirstAndNoneBelongToAScheduleWithoutACode) {
    EXPECT_EQ(schedule->获取第一次收款时间(), DateTime::min());
    EXPECT_TRUE(logged("没有第一次收款"));
    const List<账单流水> bills{addBill(1), addBill(2, 账单流水::流水类型::支出), addBill(3)};
    bills[1]->操作时间 = today;
    EXPECT_EQ(账单流水::查看该档期下的所有账(*schedule), (List<账单流水>{bills[1], bills[0], bills[2]}));
    EXPECT_EQ(schedule->获取第一次收款时间(), today);

    // Two empty codes are equal, yet must not link the bill to the schedule.
    schedule->档期唯一码 = bills[0]->所属档期码 = "";
    EXPECT_EQ(schedule->计算该档期收款(), 0);
    EXPECT_TRUE(logged("找不到档期"));
    EXPECT_EQ(bills[0]->schedule(), nullptr);
}

TEST_F(Schedule, AVisitBelongsToTheFirstScheduleLinkedToItWhereverTheLinksMove) {
    const 浏览记录 visit, other;
    const auto second = std::make_shared<档期信息>();
    game.SaveInfo.总档期.push_back(second);
    EXPECT_EQ(game.SaveInfo.scheduleOf(visit), nullptr);

    second->浏览记录码 = visit.code();
    EXPECT_EQ(game.SaveInfo.scheduleOf(visit), second);
    // Linked later but earlier in the list, so it wins over `second`.
    schedule->浏览记录码 = visit.code();
    EXPECT_EQ(game.SaveInfo.scheduleOf(visit), schedule);
    schedule->浏览记录码 = other.code();
    EXPECT_EQ(game.SaveInfo.scheduleOf(visit), second);
    EXPECT_EQ(game.SaveInfo.scheduleOf(other), schedule);

    // The copy keeps the code, so put swaps it for `second`, which still names the visit but is no
    // longer in the list.
    const auto replaced = std::make_shared<档期信息>(*second);
    replaced->浏览记录码.clear();
    game.SaveInfo.总档期.put(replaced);
    EXPECT_EQ(game.SaveInfo.scheduleOf(visit), nullptr);
    game.SaveInfo.总档期.remove(schedule->code());
    EXPECT_EQ(game.SaveInfo.scheduleOf(other), nullptr);
}

TEST_F(Schedule, AQuickChangeAppendsOneAdjustmentLineAndThenRewritesIt) {
    报价表& quote = schedule->报价表;
    quote.表单详情s = {{"舞台", 400, 2}, {"灯光", 50, 1}};
    quote.表单详情s[1].划掉 = true;
    quote.快捷修改总报价(1000);
    // The crossed-out 50 does not count: 400 times 2 is 800, so 1000 needs a line of 200. The
    // change to 700 then rewrites that line to -100 instead of adding a fourth.
    EXPECT_EQ(quote.表单详情s.back(), 报价表::表单详情("2024/5/1 15:00:00", 200, 1));
    setWallClock(today + 16h);
    quote.快捷修改总报价(700);
    EXPECT_EQ(quote.表单详情s.size(), 3U);
    EXPECT_EQ(quote.表单详情s.back(), 报价表::表单详情("2024/5/1 16:00:00", -100, 1));
    EXPECT_EQ(quote.get报价总价(), 700);
}

TEST_F(Schedule, TitlesAndSearchDependOnTheKindOfEvent) {
    schedule->信息表 = 基础信息{.联系人2电话 = "13912345678",
                                .新郎 = "Tom",
                                .新娘 = "娘",
                                .宝宝名 = "宝",
                                .寿星名 = "寿",
                                .负责人1 = "甲",
                                .负责人2 = "乙"};
    const auto bill = addBill(1);
    for (int kind = 0; const char* title : {"Tom  娘", "宝  甲", "寿  甲", "甲  乙", "甲  乙", "甲  乙"}) {
        schedule->档期的类型 = 档期类型(kind++);
        EXPECT_EQ(bill->标题名字(), title);
        // "tO" finds Tom regardless of case, but only for a 婚宴; a part of the phone number matches
        // for each kind.
        EXPECT_EQ(schedule->搜索("tO"), schedule->档期的类型 == 档期类型::婚宴);
        EXPECT_TRUE(schedule->搜索("345"));
        EXPECT_FALSE(schedule->搜索("寿") || schedule->搜索("") || schedule->搜索(" "));
    }
    game.SaveInfo.总档期.remove(schedule->code());
    EXPECT_EQ(bill->标题名字(), "");
}

TEST_F(Schedule, OnlyADatedScheduleHasALunarDate) {
    schedule->档期办事日期 = DateTime(9999, 12, 31);
    EXPECT_TRUE(schedule->档期时间未定());
    EXPECT_EQ(schedule->档期办事日期_农历(), "");
    schedule->档期办事日期 = DateTime(2027, 2, 6, 18);
    EXPECT_EQ(schedule->档期办事日期_农历(), "正月初一");
}

TEST_F(Schedule, OnlyFinishingADesignInProgressStampsIt) {
    using enum 设计图集::进度;
    设计图集& design = schedule->设计图;
    // One design runs through the four steps, each starting from the last: finishing without being
    // in progress leaves no stamp, and going back to 设计中 clears it.
    for (const auto& [progress, finished] : {std::pair{已完成, DateTime::min()},
                                             {设计中, DateTime::min()},
                                             {已完成, DateTime::now()},
                                             {设计中, DateTime::min()}}) {
        design.设计图进度(progress);
        EXPECT_EQ(design.完成设计时间, finished);
    }
}

TEST_F(Schedule, TheOrderOfNotesCountsInAComparison) {
    基础信息 edited;
    schedule->信息表.备注 = {{"a", "1"}, {"b", "2"}};
    edited.赋值数据(schedule->信息表);
    EXPECT_TRUE(edited.对比数据是否一致(schedule->信息表));
    edited.备注 = {{"b", "2"}, {"a", "1"}};
    EXPECT_FALSE(edited.对比数据是否一致(schedule->信息表));
}

TEST_F(Schedule, OwnSchedulesOfAMonthLeaveOutOtherYearsAndMembers) {
    for (const DateTime created : {DateTime(2024, 3, 31, 23), DateTime(2023, 3, 31), DateTime(2024, 3, 1)}) {
        const auto other = std::make_shared<档期信息>();
        other->档期创建时间 = created;
        game.SaveInfo.总档期.push_back(other);
    }
    game.SaveInfo.总档期[3]->归属账号 = "139";
    // Index 0 is the fixture's schedule, so 1 is the one of 31 March, 23:00. The day in the
    // argument does not matter; 2 drops out by year, 3 by owner.
    EXPECT_EQ(game.SaveInfo.自己某月的签单档期(DateTime(2024, 3, 5)), List<档期信息>{game.SaveInfo.总档期[1]});
}

} // namespace
} // namespace tavo::test
