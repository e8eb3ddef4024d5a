// Reading, writing and labelling the records of a large enterprise.
#include "data/game_manager.h"
#include "figure.h"
#include "platform/data_folder.h"
#include "platform/format.h"
#include "platform/json/json.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace tavo::bench {
namespace {

constexpr int scheduleCount = 5000;
constexpr int billsPerSchedule = 4;

// The same records as JSON text, so that the app's reader and QJsonDocument parse equal input.
struct Texts {
    QString schedules;
    QString bills;
};

std::shared_ptr<档期信息> makeSchedule(int number) {
    const auto schedule = std::make_shared<档期信息>();
    // The minus binds before the remainder, which keeps its sign: number 1000 gives -100. The
    // dates thus spread over today and the 899 days before it.
    schedule->档期创建时间 = schedule->档期最后查看时间 = DateTime::now().addDays(-number % 900);
    schedule->档期办事日期 = schedule->档期创建时间.addDays(120);
    schedule->归属人当前昵称 = "小林";
    schedule->浏览记录码 = randomCode();
    // Adding ten million keeps the last part of the phone number at eight digits: number 42 gives
    // 13910000042.
    schedule->信息表 = 基础信息{.联系人1电话 = format("139{0}", 10'000'000 + number),
                                .酒店 = "西湖国宾馆 湖畔草坪",
                                .预算 = 60000,
                                .备注 = {{"备注1", "主色调为香槟金，迎宾区要有合影墙"}},
                                .新郎 = format("陈一鸣{0}", number),
                                .新娘 = "苏晚晴"};
    schedule->设计图 = 设计图集();
    schedule->报价表.表单详情s.emplace_back("舞台与花艺", 18000, 1);
    schedule->报价表.快捷修改总报价(20000 + number);
    return schedule;
}

// Fills the app's own records and returns them as JSON. The records stay in saveInfo() afterwards,
// which is where writeRatio takes them from.
Texts makeTexts(int count) {
    SaveInfo& data = saveInfo();
    // Without this, a second call would add its records to those of the first, and the sizes that
    // scaleRatio compares would be wrong.
    data.总档期.clear();
    data.总账单流水.clear();
    for (int number = 0; number < count; ++number) {
        const auto schedule = makeSchedule(number);
        data.总档期.push_back(schedule);
        for (int instalment = 0; instalment < billsPerSchedule; ++instalment) {
            const auto bill = std::make_shared<账单流水>();
            // Ties the bill to its schedule. Of the four bills the first is 支出 and the others are
            // 收入.
            bill->所属档期码 = schedule->code();
            bill->流水的类型 = instalment == 0 ? 账单流水::流水类型::支出 : 账单流水::流水类型::收入;
            bill->金额 = 7214.2;
            bill->备注 = "分期款";
            data.总账单流水.put(bill);
        }
    }
    return {json::write(data.总档期.all()), json::write(data.总账单流水.all())};
}

/// The time of the quickest of several runs. Freeing the result does not count.
double quickest(auto work) {
    double least = std::numeric_limits<double>::max();
    for (int run = 0; run < 15; ++run) {
        const double start = threadMilliseconds();
        // Lives until the end of the loop's body, past the second reading of the clock.
        [[maybe_unused]] const auto result = work();
        least = std::min(least, threadMilliseconds() - start);
    }
    return least;
}

// Below 1 the app's reader is quicker than QJsonDocument, although it also builds typed records.
double readRatio() {
    const Texts texts = makeTexts(scheduleCount);
    // Converted once beforehand, so neither side's time includes making the bytes.
    const QByteArray schedules = texts.schedules.toUtf8(), bills = texts.bills.toUtf8();
    const double ours = quickest(
        [&] { return std::pair(json::readUtf8<List<档期信息>>(schedules), json::readUtf8<List<账单流水>>(bills)); });
    return ours /
           quickest([&] { return std::pair(QJsonDocument::fromJson(schedules), QJsonDocument::fromJson(bills)); });
}

double writeRatio() {
    const Texts texts = makeTexts(scheduleCount);
    // Parsed outside the timing, so that both sides start from finished objects and only the
    // writing is compared.
    const auto schedules = QJsonDocument::fromJson(texts.schedules.toUtf8());
    const auto bills = QJsonDocument::fromJson(texts.bills.toUtf8());
    const double ours = quickest([] {
        return std::pair(json::writeUtf8(saveInfo().总档期.all()), json::writeUtf8(saveInfo().总账单流水.all()));
    });
    return ours / quickest([&] { return std::pair(schedules.toJson(), bills.toJson()); });
}

// Times the way from JSON text to labelled schedules: both lists are read into the app's records,
// then each schedule is asked for its labels.
double reloadAndLabel(int count) {
    const Texts texts = makeTexts(count);
    return quickest([&] {
        // Replaces the schedules that the previous run left, so each run labels the same number of
        // them.
        saveInfo().总档期 = json::read<List<档期信息>>(texts.schedules);
        saveInfo().总账单流水 = json::read<List<账单流水>>(texts.bills);
        QStringList stages;
        for (const auto& schedule : saveInfo().总档期)
            stages << schedule->检查小标签();
        return stages;
    });
}

/// The median of several measurements, since a busy spell of the shared machine may slow one size all through.
double scaleRatio() {
    std::vector<double> ratios;
    for (int measurement = 0; measurement < 5; ++measurement) {
        // Both sizes are taken in each measurement, close together, so that a slow spell is more
        // likely to touch both halves of one ratio.
        const double large = reloadAndLabel(scheduleCount), small = reloadAndLabel(scheduleCount / 10);
        explain("ms for 5,000 schedules", large);
        explain("ms for 500", small);
        // Ten times the records take ten times as long if the work grows evenly, and a hundred
        // times if it grows with the square. The limit of 10.5 leaves five percent above even
        // growth.
        ratios.push_back(large / small);
    }
    return percentile(ratios, 50);
}

} // namespace
} // namespace tavo::bench

int main(int argc, char** argv) {
    using namespace tavo::bench;
    const QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    tavo::setDataFolder(folder.path());
    tavo::GameManager game;
    game.Cfg.本机默认登录的TEL = "13800000000";

    const Figures figures(argc, argv);
    // Each of these measures makes its own records through makeTexts, so a prefix on the command
    // line can pick one of them alone.
    figures.report("json.read_vs_qjson", 1.0, readRatio);
    figures.report("json.write_vs_qjson", 0.5, writeRatio);
    figures.report("records.scale_10x", 10.5, scaleRatio);
}
