#include "data/storefront.h"

#include "data/enterprise.h"
#include "data/game_manager.h"
#include "data/record_code.h"
#include "data/screens.h"
#include "data/storage_keys.h"
#include "link/media_transfer.h"
#include "link/script_queue.h"
#include "platform/json/schema.h"
#include "platform/log.h"
#include "platform/safe_path.h"

namespace tavo {

namespace {

void queueSave(const QString& task, const QString& script, const Form& fields, Action done = {}) {
    Form form{{"tel", GameManager::Sl实例->企业版所属账号}};
    for (const auto& [field, value] : fields)
        form.add(field, value);
    Php传输任务流::添加任务并且启动(task, script, std::move(form), {}, [done](const QString&) {
        if (done)
            done();
    });
}

} // namespace

TAVO_JSON(小程序c端用户, id, openid, 性别, 电话, 头像, 昵称)
TAVO_JSON(点赞记录, id, openid, 点赞时间, 点赞)

const json::Schema& 小程序方案data::schema() {
    json::Member plan = TAVO_JSON_MEMBER(小程序方案data, 方案数据);
    plan.read = [](json::Reader& in, void* record) { decode(in, *static_cast<小程序方案data*>(record)->方案数据); };
    static const json::Schema members{TAVO_JSON_MEMBERS(小程序方案data, 名称, 酒店, 描述, 标签组, 报价), plan,
                                      TAVO_JSON_MEMBER(小程序方案data, 已同步)};
    return members;
}

void 小程序方案data::保存方案到企业版数据库(Action 完成任务) const {
    const QString& code = 方案数据->小程序方案id;
    queueSave("同步" + code + "小程序", "Zvtavo/QiYe/Save/SmallRoutine/SyncSRFangAn.php",
              {{"小程序方案id", code}, {"Json", json::write(*this)}}, std::move(完成任务));
}

const json::Schema& 小程序数据::schema() {
    static const json::Schema members{TAVO_JSON_MEMBER(小程序数据, 最后同步时间).unwritten(),
                                      TAVO_JSON_MEMBERS(小程序数据, name, name_同步, tel, tel_同步, address,
                                                        address_同步, introduce, introduce_同步, ads_logo, logo_同步,
                                                        ads_bg, bg_同步, ads_分享图, 分享图_同步, 小程序方案s, 总标签,
                                                        全部同步完成)};
    return members;
}

小程序数据::小程序数据() {
    if (const GameManager* game = GameManager::Sl实例) {
        name = game->Cfg.公司名称;
        tel = game->Cfg.电话;
        address = game->Cfg.地址;
        introduce = game->Cfg.签名;
    }

    const QString bucket = 文件网络传输::OssHttps目录头();
    ads_logo = bucket + "ZvTavO/公共/SR/默认头像.png" + 文件网络传输::reencodeAsJpeg;
    ads_bg =
        bucket + "ZvTavO/公共/SR/默认背景.png" + "?x-oss-process=image/auto-orient,0/quality,q_90/sharpen,1/format,jpg";
}

std::shared_ptr<小程序方案data> 小程序数据::findPlan(const QString& code) const {
    const auto found =
        std::ranges::find_if(小程序方案s, [&](const auto& plan) { return plan->方案数据->小程序方案id == code; });
    return found == 小程序方案s.end() ? nullptr : *found;
}

void 小程序数据::方案交换位置(std::shared_ptr<小程序方案data> dqfa, bool 向上) {
    const auto place = std::ranges::find(小程序方案s, dqfa);
    if (place == 小程序方案s.end() || place == (向上 ? 小程序方案s.begin() : 小程序方案s.end() - 1)) {
        logError("index 或总方案不合规");
        return;
    }
    std::iter_swap(place, place + (向上 ? -1 : 1));
    saveOrder();
}

void 小程序数据::saveOrder() const {
    OrderedMap<QString, int> places;
    for (int place = 0; const auto& plan : 小程序方案s)
        places[plan->方案数据->小程序方案id] = place++;
    queueSave("同步小程序排序", "Zvtavo/QiYe/Save/SmallRoutine/SyncSRFangAnPaiXu.php", {{"Json", json::write(places)}});
}

bool 小程序数据::删除1个标签(int key) {
    if (总标签.isNull()) {
        logError("总标签为空 无法删除!");
        return false;
    }
    OrderedMap<int, QString> remaining = 总标签;
    if (!remaining.remove(key)) {
        logError("没找到id=[ {0} ]无法删除!", key);
        return false;
    }
    总标签 = std::move(remaining); // Now set for good: emptied in place, a map that began unset would not be saved.
    同步小程序标签到数据库();

    for (const auto& plan : 小程序方案s) {
        if (const auto tag = std::ranges::find(plan->标签组, key); tag != plan->标签组.end()) {
            plan->标签组.erase(tag);
            plan->保存方案到企业版数据库();
        }
    }
    return true;
}

void 小程序数据::同步小程序标签到数据库(Action 完成任务) {
    const auto& storefront = saveInfo().小程序数据;
    if (!storefront) {
        logError("GameManager.Sl实例.SaveInfo.小程序数据=null");
    } else if (!storefront->总标签.isNull()) {
        queueSave("同步小程序标签到数据库", "Zvtavo/QiYe/Save/SmallRoutine/SyncSRBiaoQian.php",
                  {{"Json", json::write(storefront->总标签)}}, std::move(完成任务));
    }
}

QString 小程序数据::生成唯一小程序方案随机码() {
    const auto& storefront = saveInfo().小程序数据;
    QString code = randomCode();
    while (storefront && storefront->findPlan(code))
        code = randomCode();
    return code;
}

Task<> 小程序数据::获取小程序分享图(Action F) {
    const GameManager& app = *GameManager::Sl实例;
    企业版信息::小程序分享封面图 = {};
    const auto overlay = screens().dialogs->showWaiting("分享初始化中...");
    // The user may put another picture in its place meanwhile, which this one must not overwrite.
    const Picture stored = co_await 文件网络传输::downloadPictureUnlessReplaced(
        文件网络传输::OssHttps目录头() + storageKeys::storefront() + "小程序分享图.jpg",
        safeChild(app.Cfg.小程序目录, app.企业版所属账号 + "小程序分享图.jpg"),
        [] { return 企业版信息::小程序分享封面图.isNull(); }, {.强制检测本地和云的crc64 = true});
    if (!stored.isNull())
        企业版信息::小程序分享封面图 = stored;
    if (F)
        F();
}

} // namespace tavo
