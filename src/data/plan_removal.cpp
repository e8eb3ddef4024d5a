// Taking a plan out of the enterprise's sight: by hiding it, or by deleting it with its media.

#include "data/game_manager.h"
#include "data/plan_overrides.h"
#include "data/screens.h"
#include "data/storage_keys.h"
#include "link/media_transfer.h"
#include "link/script_queue.h"
#include "platform/await.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/safe_path.h"
#include "platform/worker.h"

namespace tavo {

namespace {

using Deletion = 方案信息类::Deletion;

List<隐藏方案记录>& hiddenRecords() {
    return saveInfo().隐藏的方案记录;
}

// The whole list is sent, not the change, so the form must be built after the list has been
// altered.
Form hiddenRecordsForm() {
    return {{"tel", GameManager::Sl实例->企业版所属账号},
            {"json", json::write(hiddenRecords())},
            {"time", DateTime::now().toString()}};
}

Task<> deleteMedia(const 方案信息类& plan) {
    QString local;
    try {
        local = safeJoin(GameManager::Sl实例->Cfg._DiyFAPath, plan.mediaFolder());
    } catch (const UnsafePath&) {
        co_return; // No folder is this plan's. Its record must still be able to go.
    }
    // The path is captured by value, so the worker shares no data with this task.
    co_await onWorker([local] { removeFolder(local); });
    // `mediaFolder` has passed its check above, so a plan whose folder name is refused never gets
    // as far as storage.
    const QStringList keys = co_await storageKeys::inFolder(storageKeys::ownPlans() + plan.mediaFolder());
    if (!keys.isEmpty())
        文件网络传输::删除oss上的文件s(keys);
}

Task<bool> deleteRecord(const 方案信息类& plan) {
    const QString reply = co_await 功能相关::访问Php(
        "zvtavo/qiye/Save/DiyFangAn/Delete_DiyFangAn.php",
        {{"tel", GameManager::Sl实例->企业版所属账号}, {"list", json::write(QStringList{plan.code()})}});
    // Success is recognised by this text in the reply; any other answer counts as a failure.
    co_return reply.contains("删除成功");
}

/// Ids are reused, and the next plan with this one must not start out hidden.
Task<> forgetHiding(const 方案信息类& plan, int business) {
    // Stricter than `hides`, which ignores `Diyid`: deleting plan 3 of a business must not drop
    // the record made for an official plan 3.
    const auto names = [&](const auto& record) {
        return record->hides(business, plan.id) && record->Diyid == plan.diyID;
    };
    // The server hears of it only if a record was removed.
    if (std::erase_if(hiddenRecords(), names) > 0)
        co_await 功能相关::访问Php("zvtavo/qiye/Save/DiyFangAn/CreateYinCangFangAn.php", hiddenRecordsForm());
}

// Works on its own copy of the plan, since the caller's may be gone after the first wait. Each
// failed check returns a message for the user instead of throwing.
Task<Deletion> deletePlan(方案信息类 plan, bool announce) {
    const std::optional<int> business = plan.businessInDiyId();
    if (!business)
        co_return {false, "diyID不正确:" + plan.diyID};
    List<方案信息类>* plans = saveInfo().Local方案信息类.find(*business);
    if (!plans)
        co_return {false, format("没找到业务:{0}", *business)};
    // The name must match as well as the ids, because the media folder is built from it. A copy
    // from before a renaming therefore finds nothing and deletes nothing.
    const auto listed = std::ranges::find_if(*plans, [&](const auto& other) {
        return other->id == plan.id && other->diyID == plan.diyID && other->名称 == plan.名称;
    });
    if (listed == plans->end())
        co_return {false, "对应业务下没找到 该方案:" + plan.名称};
    // Erased before the first wait, while `plans` and `listed` are still valid. A second request
    // for the same plan then ends at the check above.
    plans->erase(listed);

    co_await deleteMedia(plan);
    // A refusal returns here, so the hiding record stays and no refresh is announced while the
    // server still has the plan.
    if (!co_await deleteRecord(plan))
        co_return {false, "删除数据库出错!"};
    co_await forgetHiding(plan, *business);
    if (announce)
        企业版Socket通讯内容Json::toAll(企业版刷新分类::刷新DIy方案).send();
    co_return {true, "方案删除成功！"};
}

// Kept apart from `deletePlan` so that the callback belongs to the caller's task and not to the
// deletion. It is skipped when the deletion fails or throws.
Task<Deletion> thenOnSuccess(Task<Deletion> deletion, Action succeeded) {
    const Deletion outcome = co_await deletion;
    if (outcome.succeeded && succeeded)
        succeeded();
    co_return outcome;
}

} // namespace

bool 方案信息类::isHidden() const {
    // The key is worked out for each record compared, so with no hidden records a faulty `diyID`
    // is not noticed and the answer is false.
    return std::ranges::any_of(hiddenRecords(), [&](const auto& record) { return record->hides(businessKey(), id); });
}

void 方案信息类::隐藏或者取消隐藏(bool 隐藏) const {
    // Read before anything changes, so an uploaded plan without a valid key throws and leaves the
    // list as it was.
    const int business = businessKey();
    const auto hidesThis = [&](const auto& record) { return record->hides(business, id); };
    if (!隐藏) {
        std::erase_if(hiddenRecords(), hidesThis);
    } else if (std::ranges::none_of(hiddenRecords(), hidesThis)) {
        hiddenRecords().push_back(std::make_shared<隐藏方案记录>(隐藏方案记录{business, id, diyID}));
    } else {
        // A plan is recorded once at most; hiding it again changes nothing and sends nothing.
        logError("隐藏错误 当前方案已经被隐藏");
        return;
    }
    // Hiding plan 3 of business 12 gives "12", "3", "True", "12/".
    const QStringList change{QString::number(business), QString::number(id), 隐藏 ? "True" : "False", diyID};
    Php传输任务流::添加任务并且启动("同步修改隐藏性", "Zvtavo/QiYe/Save/DiyFangAn/CreateYinCangFangAn.php",
                                    hiddenRecordsForm(),
                                    企业版Socket通讯内容Json::toAll(企业版刷新分类::刷新隐藏方案, change),
                                    [](const QString&) { screens().home->加载业务(); });
}

Task<Deletion> 方案信息类::删除一个方案(Action 删除成功回调, bool 发送socket让大家刷新) const {
    return thenOnSuccess(onBehalfOfApp(deletePlan(*this, 发送socket让大家刷新)), std::move(删除成功回调));
}

} // namespace tavo
