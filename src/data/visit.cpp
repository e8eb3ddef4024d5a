#include "data/visit.h"

#include "data/game_manager.h"
#include "data/write_tasks.h"
#include "link/script_queue.h"
#include "platform/json/schema.h"

namespace tavo {

TAVO_JSON(like, 方案名, 方案索引, Diyid, 地址位置_, 内容类型, 内容索引)
TAVO_JSON(浏览记录, 浏览时间, 喜欢, 浏览记录唯一码, 归属账号, 归属人当前昵称)

namespace {

auto findLike(const List<like>& likes, const 方案信息类& plan, 查看素材类型 kind, int index) {
    return std::ranges::find_if(likes, [&](const auto& liked) {
        return liked->内容类型 == kind && liked->内容索引 == index && liked->refersTo(plan);
    });
}

Task<MediaPath> noPath() {
    co_return {};
}

} // namespace

like::like(QString planName, int planId, 方案信息类::地址位置 location, int index, 查看素材类型 kind, QString diyId)
    : 方案名(std::move(planName)),
      方案索引(planId),
      Diyid(std::move(diyId)),
      地址位置_(location),
      内容类型(kind),
      内容索引(index) {}

bool like::refersTo(const 方案信息类& plan) const {
    return 方案索引 == plan.id && 地址位置_ == plan.地址位置_ && 方案名 == plan.名称 &&
           (Diyid.isEmpty() || Diyid == plan.diyID);
}

std::shared_ptr<方案信息类> like::得到方案信息类() {
    if (auto known = plan_.lock())
        return known;
    const auto plan = Config::firstPlan([this](const 方案信息类& listed) { return refersTo(listed); });
    if (plan) {
        plan_ = plan;
        Diyid = plan->diyID;
    }
    return plan;
}

Task<MediaPath> like::返回完整路径_缩略图() {
    const auto plan = 得到方案信息类();
    return plan ? plan->返回完整路径_缩略图(内容类型, 内容索引) : noPath();
}

MediaPath like::返回完整路径_源文件() {
    const auto plan = 得到方案信息类();
    return plan ? plan->返回完整路径_源文件(内容类型, 内容索引) : MediaPath();
}

bool like::判断2Like相等(const like& A, const like& B) {
    return A.方案名 == B.方案名 && A.方案索引 == B.方案索引 && A.地址位置_ == B.地址位置_ && A.内容索引 == B.内容索引 &&
           A.内容类型 == B.内容类型 && A.Diyid == B.Diyid && A.Diyid.isNull() == B.Diyid.isNull();
}

浏览记录::浏览记录() : 浏览记录(RecordCode(saveInfo().总浏览记录.freshCode())) {}

浏览记录::浏览记录(json::Reading) : 浏览记录(RecordCode::undrawn()) {}

浏览记录::浏览记录(RecordCode code)
    : 浏览时间(DateTime::now()), 浏览记录唯一码(std::move(code)), 归属账号(GameManager::Sl实例->用户账号()) {
    if (!GameManager::Sl实例->企业内昵称.isEmpty())
        归属人当前昵称 = GameManager::Sl实例->企业内昵称;
}

void 浏览记录::afterReading() {
    saveInfo().总浏览记录.drawIfUndrawn(浏览记录唯一码);
}

void 浏览记录::生成浏览记录唯一码() {
    浏览记录唯一码 = saveInfo().总浏览记录.freshCode();
}

void 浏览记录::添加喜欢(const 方案信息类& plan, 查看素材类型 kind, int index) {
    if (判断Like红心是否存在(plan, kind, index))
        return;
    喜欢.push_back(std::make_shared<like>(plan.名称, plan.id, plan.地址位置_, index, kind, plan.diyID));
    浏览时间 = DateTime::now();
}

void 浏览记录::取消喜欢(const 方案信息类& plan, 查看素材类型 kind, int index) {
    if (const auto liked = findLike(喜欢, plan, kind, index); liked != 喜欢.end())
        喜欢.erase(liked);
}

bool 浏览记录::判断Like红心是否存在(const 方案信息类& plan, 查看素材类型 kind, int index) const {
    return findLike(喜欢, plan, kind, index) != 喜欢.end();
}

void 浏览记录::浏览记录php数据库同步() const {
    if (GameManager::预览模式())
        return; // No enterprise would take it, and a refused task holds up the queue after the login.
    Php传输任务流::添加任务并且启动(
        writeTasks::saveVisit(code()), "Zvtavo/QiYe/Save/change/xiugailiulanjilu.php",
        {{"tel", GameManager::Sl实例->企业版所属账号}, {"json", json::write(*this)}, {"唯一码", code()}});
}

void 浏览记录::浏览记录socket同步() const {
    企业版Socket通讯内容Json::toAll(企业版刷新分类::浏览记录同步, {json::write(*this)}).send();
}

void 浏览记录::saveAndAnnounce() const {
    浏览记录php数据库同步();
    浏览记录socket同步();
}

void 浏览记录::删除该浏览记录() const {
    if (const auto schedule = saveInfo().scheduleOf(*this)) {
        schedule->浏览记录码 = "";
        schedule->saveAndAnnounce();
    }
    Php传输任务流::添加任务并且启动(
        writeTasks::deleteVisit(code()), "Zvtavo/QiYe/Save/change/Deleteliulanjilu.php",
        {{"tel", GameManager::Sl实例->企业版所属账号}, {"唯一码", code()}},
        企业版Socket通讯内容Json::toAll(企业版刷新分类::删除档期或浏览记录或账单, {"浏览记录", code()}),
        [code = code()](const QString&) { GameManager::Sl实例->forgetVisit(code); });
}

} // namespace tavo
