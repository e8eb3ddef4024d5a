// How a schedule is created, saved, announced and deleted.
#include "data/game_manager.h"
#include "data/storage_keys.h"
#include "data/write_tasks.h"
#include "link/media_transfer.h"
#include "link/script_queue.h"
#include "platform/json/json.h"

namespace tavo {

namespace {

/// A form takes no null.
QString fieldValue(const QString& text) {
    return text.isNull() ? "" : text;
}

/// The last two characters, of which an emoji is one.
QString shortNickname(const QString& nickname) {
    const std::u32string characters = nickname.toStdU32String();
    return characters.size() < 3 ? nickname : QString::fromStdU32String(characters.substr(characters.size() - 2));
}

/// One schedule's deletion. Each step begins when the server has answered the one before it.
struct Deletion {
    QString account;
    QString code;
    QString visitCode;
    Action done;

    void deleteRow() const {
        Php传输任务流::添加任务并且启动(
            writeTasks::deleteSchedule(code), "Zvtavo/QiYe/Save/change/Deletedangqi.php",
            {{"tel", account}, {"唯一码", code}, {"归属人", GameManager::Sl实例->用户账号()}}, {},
            [*this](const QString&) { deleteVisitRow(); });
    }

    void deleteVisitRow() const {
        // A task replaces others of its name, so schedules without a visit must not share one.
        Php传输任务流::添加任务并且启动(
            writeTasks::deleteVisit(visitCode.isEmpty() ? code : visitCode),
            "Zvtavo/QiYe/Save/change/Deleteliulanjilu.php", {{"tel", account}, {"唯一码", fieldValue(visitCode)}},
            企业版Socket通讯内容Json::toAll(企业版刷新分类::删除档期或浏览记录或账单, {"档期", code}),
            [*this](const QString&) { forget(); });
    }

    void forget() const {
        saveInfo().总档期.remove(code);
        GameManager::Sl实例->当前档期 = nullptr;
        if (const auto visit = saveInfo().总浏览记录.find(visitCode))
            visit->删除该浏览记录();
        if (done)
            done();
    }
};

Task<> deleteEverywhere(档期信息 schedule, Action done, Action failed) {
    const QString account = GameManager::Sl实例->企业版所属账号;
    QStringList files;
    try {
        files = co_await storageKeys::inFolder(storageKeys::scheduleData() + schedule.code());
    } catch (const std::exception&) {
        if (failed)
            failed();
        throw;
    }
    if (!files.isEmpty())
        文件网络传输::删除oss上的文件s(files);

    if (const auto latest = saveInfo().总档期.find(schedule.code()))
        schedule = *latest;
    Deletion{account, schedule.code(), schedule.浏览记录码, std::move(done)}.deleteRow();
    for (const auto& bill : 账单流水::查看该档期下的所有账(schedule)) {
        bill->所属档期码 = "";
        bill->saveAndAnnounce();
    }
}

} // namespace

std::shared_ptr<档期信息> 档期信息::创建一个档期信息(QString 浏览码) {
    GameManager& game = *GameManager::Sl实例;
    const auto schedule = std::make_shared<档期信息>();
    schedule->归属人当前昵称 = shortNickname(game.企业内昵称);
    schedule->档期创建时间 = schedule->档期最后查看时间 = DateTime::now();
    schedule->信息表 = 基础信息();
    schedule->报价表 = tavo::报价表();
    schedule->设计图 = 设计图集();

    if (!game.没有在浏览())
        game.当前正在浏览("");
    schedule->浏览记录码 = 浏览码.isEmpty() ? game.Get_浏览记录()->code() : 浏览码;

    game.SaveInfo.总档期.push_back(schedule);
    game.当前档期 = schedule;
    Php传输任务流::添加任务并且启动(
        writeTasks::createSchedule(schedule->code()), "Zvtavo/QiYe/Save/Up_zongdangqi.php",
        {{"tel", game.企业版所属账号}, {"归属人", game.用户账号()}, {"json", json::write(List<档期信息>{schedule})}});
    return schedule;
}

void 档期信息::档期php数据同步() {
    档期最后查看时间 = DateTime::now();
    Php传输任务流::添加任务并且启动(writeTasks::saveSchedule(code()), "Zvtavo/QiYe/Save/change/xiugaidangqi.php",
                                    {{"tel", GameManager::Sl实例->企业版所属账号},
                                     {"归属人", fieldValue(归属账号)},
                                     {"json", json::write(*this)},
                                     {"唯一码", code()}});
}

void 档期信息::档期Socket同步到其他成员及设备() const {
    企业版Socket通讯内容Json::toAll(企业版刷新分类::档期数据同步, {json::write(*this)}).send();
}

void 档期信息::saveAndAnnounce() {
    档期php数据同步();
    档期Socket同步到其他成员及设备();
}

void 档期信息::删除档期并清空数据_彻底删除(Action 删除完成后回调, Action 删除失败回调) const {
    appLifetime().start(deleteEverywhere(*this, std::move(删除完成后回调), std::move(删除失败回调)));
}

} // namespace tavo
