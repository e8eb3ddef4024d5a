/*
 * Checks the calendar's dates and lunar texts as plain functions, then the calendar, the link page
 * and the pickers on a device. The fixture stops the clock on 31 March 2024, a day that shorter
 * months lack, so each turn of the month also shows how the selected day is cut to fit. Day cells
 * are reused between months and between pages, and two tests check that nothing of their former
 * use shows through.
 */
#include "data/game_manager.h"
#include "driver/scene.h"
#include "journey/journey.h"
#include "orders/calendar_data.h"
#include "orders/link_order_page.h"
#include "orders/order_page.h"
#include "orders/year_month_picker.h"
#include "shell/time_picker.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace tavo::test {
namespace {

TEST(CalendarTexts, TheGridStartsOnAMonday) {
    // 1 September 2024 is a Sunday, so the grid reaches back to Monday 26 August. 1 April is
    // itself a Monday and no week is put before it. Six weeks from there end on 12 May.
    EXPECT_EQ(CalendarData::Days({2024, 9, 15}).front(), DateTime(2024, 8, 26));
    EXPECT_EQ(CalendarData::Days({2024, 4, 20}).front(), DateTime(2024, 4, 1));
    EXPECT_EQ(CalendarData::Days({2024, 4, 20}).back(), DateTime(2024, 5, 12));
}

TEST(CalendarTexts, FestivalsGoBeforeSolarTermsAndLunarDays) {
    // Where two names meet, one wins: 1 October 2020 is both National Day and Mid-Autumn. 27 June
    // 2009 is the fifth day of a leap fifth month, which does not repeat the Dragon Boat Festival.
    // New Year's Eve is the last day of the lunar year, here the 29th. The last day of the year
    // 9999 has no text.
    const std::pair<DateTime, QString> cases[] = {
        {{2024, 5, 1}, "劳动节"},  {{2024, 5, 2}, "廿四"},  {{2024, 2, 4}, "立春"},    {{2024, 12, 21}, "冬至"},
        {{2020, 10, 1}, "中秋节"}, {{2025, 1, 28}, "除夕"}, {{2009, 5, 28}, "端午节"}, {{2009, 6, 27}, "初五"},
        {{2023, 9, 29}, "中秋节"}, {{9693, 1, 31}, "立春"}, {{9999, 12, 31}, ""},
    };
    for (const auto& [date, text] : cases)
        EXPECT_EQ(DMY::Get农历(date), text) << qPrintable(date.toString());
}

class Calendars : public Journey {
protected:
    Calendars() : Journey(Seed::Accounts) { setClock({2024, 3, 31, 10}); }

    Device& openTab() {
        Device& user = logIn();
        user.tap("订单");
        return user;
    }
};

TEST_F(Calendars, OnlyAFarOrFastHorizontalSwipeTurnsTheMonth) {
    Device& user = openTab();
    const double half = screenSize().width() / 2.0;
    // Neither a drag of 0.7 of half the screen nor a longer, slanting one turns the month.
    user.drag("Container", {-0.7 * half, 0});
    user.drag("Container", {-0.9 * half, 0.55 * half});
    user.settle();
    EXPECT_EQ(user.text("标题时间"), "2024年3月");

    user.drag("Container", {-0.95 * half, 0});
    EXPECT_TRUE(user.has("Calendar2 > 2024-04-30", "selected", true));
    // Shorter than the first drag, but done in 32ms, so speed makes up for distance. The selection
    // went from the 31st to 30 April and comes back as the 30th: the cut day is not restored.
    user.drag("Container", {0.6 * half, 0}, 32ms);
    EXPECT_TRUE(user.has("Calendar2 > 2024-03-30", "selected", true));
    EXPECT_EQ(user.text("标题时间"), "2024年3月");
}

/// The day cells of the month in view, in the order of the grid's children.
QList<QQuickItem*> dayCells() {
    // The calendar must be on screen, since value(0) is null when nothing matches.
    return scene::find("Calendar2 > 日期格").value(0)->childItems();
}

TEST_F(Calendars, ATurnedMonthShowsEachDayInItsPlaceAndLaysOutFewTextsAnew) {
    Device& user = logIn();
    // The days lie where grids overlap: 27 February shows in the grid of March, 3 April in those
    // of March and April, 6 May in those of April and May. A badge that stayed with its cell and
    // not with its day would be noticed.
    const std::map<DateTime, int> orders{{{2024, 4, 3}, 2}, {{2024, 4, 12}, 1}, {{2024, 5, 6}, 1}, {{2024, 2, 27}, 3}};
    for (const auto& [day, count] : orders) {
        for (int order = 0; order < count; ++order) {
            const auto schedule = std::make_shared<档期信息>();
            schedule->档期办事日期 = day;
            saveInfo().总档期.push_back(schedule);
        }
    }
    user.tap("订单");
    const auto expectGrid = [&](DateTime selected) {
        const auto days = CalendarData::Days(selected);
        const QList<QQuickItem*> cells = dayCells();
        ASSERT_EQ(cells.size(), CalendarData::gridDays);
        for (int place = 0; place < CalendarData::gridDays; ++place) {
            const QQuickItem& cell = *cells[place];
            const DateTime day = days[place];
            const auto found = orders.find(day);
            EXPECT_EQ(cell.objectName(), day.toString("yyyy-MM-dd"));
            // The cells keep their order among the children, so the index is the place a cell must
            // claim.
            EXPECT_EQ(cell.property("place").toInt(), place) << qPrintable(cell.objectName());
            EXPECT_EQ(cell.property("title").toString(),
                      day == DateTime(2024, 3, 31) ? "今" : QString::number(day.day()));
            EXPECT_EQ(cell.property("subtitle").toString(), DMY::Get农历(day));
            EXPECT_EQ(cell.property("orders").toInt(), found == orders.end() ? 0 : found->second);
            EXPECT_EQ(cell.property("selected").toBool(), day == selected) << qPrintable(cell.objectName());
        }
    };
    // The spies stay on the texts of the first month's cells. They can count later turns because
    // those cells are reused.
    std::vector<std::unique_ptr<QSignalSpy>> texts;
    for (QQuickItem* cell : dayCells()) {
        for (QQuickItem* part : cell->findChildren<QQuickItem*>()) {
            if (part->inherits("QQuickText"))
                texts.push_back(std::make_unique<QSignalSpy>(part, SIGNAL(textChanged(QString))));
        }
    }
    // Reading the count also resets it, so each call gives the changes since the one before.
    const auto laidOut = [&] {
        qsizetype count = 0;
        for (const auto& spy : texts) {
            count += spy->size();
            spy->clear();
        }
        return count;
    };

    const double half = screenSize().width() / 2.0;
    user.drag("Container", {-0.95 * half, 0});
    user.settle();
    expectGrid({2024, 4, 30});
    // The week that both months show keeps its cells, and the other 35 days take the numbers, lunar days and
    // badges that other cells showed: only what no cell showed is laid out anew, where the cells that shared the
    // most texts with a day took it, and laid 45 to 48 texts out.
    constexpr int fewTexts = 20;
    EXPECT_LE(laidOut(), fewTexts);
    user.drag("Container", {-0.95 * half, 0});
    user.settle();
    expectGrid({2024, 5, 30});
    user.drag("Container", {0.95 * half, 0});
    user.settle();
    expectGrid({2024, 4, 30});
    // Throws away the counts of the two turns above; only the jump to today is measured next.
    laidOut();
    user.tap("跳转至今日");
    expectGrid({2024, 3, 31});
    EXPECT_LE(laidOut(), fewTexts);
}

TEST_F(Calendars, AClosedPageLendsItsDaysToTheNextCalendarWhichAloneTheyAnswer) {
    Device& user = logIn();
    openPage<关联订单档期>(nullptr, [](auto) {});
    user.tap("2024-03-12");
    user.settle();
    // The mark is a dynamic property that a new cell would not have, so finding it on all 42 cells
    // proves that they were handed on.
    for (QQuickItem* cell : dayCells())
        cell->setProperty("lent", true); // Addresses could be those of new cells in freed memory.
    user.back();
    ASSERT_TRUE(user.misses("关联订单"));

    openPage<关联订单档期>(nullptr, [](auto) {});
    user.settle();
    const QList<QQuickItem*> cells = dayCells();
    ASSERT_EQ(cells.size(), 42);
    EXPECT_TRUE(std::ranges::all_of(cells, [](const QQuickItem* cell) { return cell->property("lent").toBool(); }))
        << "the page made days of its own";
    // The cells come back with the new page's state: today is selected, not the 12th that was
    // tapped on the closed page.
    EXPECT_TRUE(user.has("Calendar2 > 2024-03-31", "selected", true));
    EXPECT_TRUE(user.has("Calendar2 > 2024-03-12", "selected", false));
    user.tap("2024-03-05");
    EXPECT_TRUE(user.has("Calendar2 > 2024-03-05", "selected", true));
}

TEST_F(Calendars, AGreyDayOrThePickerLeadsToAnotherMonth) {
    Device& user = openTab();
    // The 31st is cut to 28 February 2025. That month's grid runs on into March, so 2 March can be
    // tapped there as a grey day.
    user.tap({"打开年月选择", "月 > 2月", "年 > 2025年", "确认"});
    EXPECT_TRUE(user.has("2025-02-28", "selected", true));
    user.tap("2025-03-02");
    EXPECT_TRUE(user.reads("标题时间", "2025年3月"));
    EXPECT_TRUE(user.has("2025-03-02", "selected", true));
    user.tap("跳转至今日");
    EXPECT_TRUE(user.has("2024-03-31", "selected", true));
}

TEST_F(Calendars, TheTitleLeadsThroughYearsAndMonthsBackToTheDays) {
    Device& user = logIn();
    ui::Item area = UIManager::Sl实例->全屏弹窗.add("主页订单/订单页面");
    Calendar calendar(area.child("Calendar2"), true);
    // The first click leads from days to months, the second to years, and the next button then
    // turns to the years that include 2031. Picking a year and a month leads back down to the
    // days, with the first one selected.
    calendar.OnTimeButtonClick();
    calendar.OnTimeButtonClick();
    calendar.OnNextButtonClick();
    user.tap({"2031", "Sept."});
    EXPECT_TRUE(user.has("2031-09-01", "selected", true));
    area.destroy();
}

TEST_F(Calendars, TheWheelsWrapResetAndAnswerOnlyWhenConfirmed) {
    Device& user = logIn();
    std::vector<DateTime> picked;
    const auto note = [&](DateTime time) { picked.push_back(time); };

    设备硬件调用::选择时间(note, {2024, 1, 1, 0, 5});
    user.tap({"小时 > 23", "确认"});
    设备硬件调用::选择时间(note, {2024, 1, 1, 9, 5});
    user.tap({"小时 > 10", "分钟 > 06", "还原时间"});
    user.screenshot("选择时间");
    user.tap("确认");
    设备硬件调用::选择时间(note);
    // Leaves without confirming, so this picker adds nothing to the list.
    user.back();
    ui::create<年月选择器>(DateTime(2031, 2, 1)).确认回调.listen(appLifetime(), note);
    user.tap("确认");
    // A picked time comes back on 1 January 2000, whatever day went in. The first wheel wraps from
    // 0 to 23, and the second answers 9:05 because the reset undid 10:06. The month picker opened
    // on February 2031 answers with 28 February 2027.
    EXPECT_EQ(picked, (std::vector<DateTime>{{2000, 1, 1, 23, 5}, {2000, 1, 1, 9, 5}, {2027, 2, 28}}));
}

} // namespace
} // namespace tavo::test
