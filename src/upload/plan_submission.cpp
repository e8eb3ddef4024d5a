#include "upload/plan_submission.h"

#include "data/game_manager.h"
#include "data/plan_overrides.h"
#include "data/transfer_list.h"
#include "link/script_queue.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/safe_path.h"
#include "platform/worker.h"
#include "shell/device.h"
#include "upload/own_plans.h"

#include <QDir>
#include <QTemporaryDir>

namespace tavo {
namespace {

using Plan = std::shared_ptr<方案信息类>;

/// A plan that the server has yet to accept.
struct Creation {
    Plan plan;
    int business;
    bool hidden;
};

/// Each holds its name and its id for as long as the queue, or the offer to try again, holds on to it.
std::vector<std::weak_ptr<Creation>> unanswered;

/// The business's plans, those that are on their way included.
List<方案信息类> plansOf(int business) {
    List<方案信息类> plans = saveInfo().Local方案信息类.value(business);
    for (const auto& entry : unanswered) {
        if (const auto creation = entry.lock(); creation && creation->business == business)
            plans.push_back(creation->plan);
    }
    return plans;
}

/// Another plan of the business with the draft's name, or null.
Plan namesake(const PlanDraft& draft) {
    for (const Plan& plan : plansOf(draft.business)) {
        if (plan->名称 == draft.name && !(draft.replaces && draft.replaces->code() == plan->code()))
            return plan;
    }
    return nullptr;
}

bool uploadFailed(const 方案信息类& plan) {
    return !plan.上传完成 && 传输列表信息::find(传输列表信息::传输失败, plan.code());
}

/// An edited plan keeps its id, unless it moves to a business in which that is taken.
int idFor(const PlanDraft& draft, const QString& diyID) {
    if (draft.replaces && draft.replaces->diyID == diyID)
        return draft.replaces->id;
    const List<方案信息类> plans = plansOf(draft.business);
    const auto taken = [&](int id) {
        return std::ranges::find(plans, id, &方案信息类::id) != plans.end() ||
               传输列表信息::find(传输列表信息::传输中, diyID + QString::number(id));
    };
    if (draft.replaces && !taken(draft.replaces->id))
        return draft.replaces->id;
    int id = 0;
    while (taken(id))
        ++id;
    return id;
}

/// A reload may have listed the plan already; then that entry gives way.
void list(const Plan& plan) {
    List<方案信息类>& plans = saveInfo().Local方案信息类[plan->businessKey()];
    std::erase_if(plans, [&](const Plan& listed) { return listed->id == plan->id; });
    plans.push_back(plan);
}

void queueCreation(const std::shared_ptr<Creation>& creation);

void onCreationReply(const std::shared_ptr<Creation>& creation, const QString& reply) {
    const Plan& plan = creation->plan;
    if (!reply.contains("成功")) {
        logError("添加数据库出错:\n" + reply);
        设备硬件调用::确认弹窗_双("上传错误", "服务器未能创建方案《" + plan->名称 + "》，素材已保留在本机", "重试",
                                  "取消", [creation] { queueCreation(creation); });
        return;
    }
    std::erase_if(unanswered, [&](const auto& entry) { return entry.expired() || entry.lock() == creation; });
    list(plan);
    dropFailedUpload(plan->名称, plan->code()); // To such a reload it looked like an upload that broke off.
    if (creation->hidden && !plan->isHidden())
        plan->隐藏或者取消隐藏(true);
    startUpload(plan);
}

void queueCreation(const std::shared_ptr<Creation>& creation) {
    const 方案信息类& plan = *creation->plan;
    Php传输任务流::添加任务并且启动("创建" + plan.code() + "方案", "Zvtavo/QiYe/Save/DiyFangAn/CreateDiyFangAn.php",
                                    {{"tel", GameManager::Sl实例->企业版所属账号},
                                     {"唯一ID", plan.code()},
                                     {"创建时间", plan.创建时间.toString()},
                                     {"json", json::write(plan)}},
                                    {}, [creation](const QString& reply) { onCreationReply(creation, reply); });
}

/// What the server answers does not matter, but it has to answer. Otherwise the plan is listed again, so that the next
/// attempt finds it and completes its deletion.
Task<> deleteSuperseded(Plan plan) {
    const List<隐藏方案记录> hiding = saveInfo().隐藏的方案记录;
    try {
        co_await plan->删除一个方案();
    } catch (const std::exception& error) {
        logError(messageOf(error));
        list(plan);
        saveInfo().隐藏的方案记录 = hiding;
        throw Error("未能替换原方案，素材已保留在本机，请检查网络后重新上传");
    }
    dropFailedUpload(plan->名称, plan->code());
}

/// A missing file of the user's own is left out, but a missing backup would be deleted from storage for good.
void requireBackups(const PlanDraft& draft) {
    for (const auto* kind : {&draft.pictures, &draft.panoramas, &draft.videos}) {
        for (const PlanDraft::Media& media : *kind) {
            if (media.file.startsWith(editBackupFolder() + '/') && !QFile::exists(media.file))
                throw Error("原方案的备份已丢失，请返回后重新编辑");
        }
    }
}

void replaceFolder(const QString& source, const QString& destination) {
    removeFolder(destination);
    makeFolder(QFileInfo(destination).path());
    if (!QDir().rename(source, destination))
        throw Error("无法写入方案目录");
}

/// Deletes the plans that the draft takes the place of, and moves the staged files to the new plan's folder.
Task<> takePlace(PlanDraft draft, QString staged, QString folder) {
    if (const Plan failed = namesake(draft)) {
        if (!uploadFailed(*failed))
            throw Error(duplicateName);
        co_await deleteSuperseded(failed);
    }
    std::exception_ptr failure;
    try {
        if (draft.replaces)
            co_await deleteSuperseded(draft.replaces);
        co_return co_await onWorker([staged, folder] { replaceFolder(staged, folder); });
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (draft.replaces)
        co_await onWorker([from = editBackupFolder(), to = localFolderOf(*draft.replaces)] { copyFolder(from, to); });
    std::rethrow_exception(failure);
}

} // namespace

QString objectionTo(const PlanDraft& draft) {
    if (const Plan other = namesake(draft); other && !uploadFailed(*other))
        return duplicateName;
    if (draft.name.isEmpty())
        return "方案名称不能为空";
    if (!isPlanName(draft.name))
        return "方案名称不能是 . 或 ..，也不能包含 / \\ ? 或控制字符";
    if (draft.cover.isNull())
        return "方案封面不能为空";
    if (draft.pictures.empty() && draft.panoramas.empty() && draft.videos.empty())
        return "方案素材不能为空,请上传媒体！";
    if (draft.business != weddingBusiness && !saveInfo().自定义业务.contains(draft.business))
        return "所选业务已被删除，请重新选择";
    return {};
}

Task<> submitPlan(PlanDraft draft) {
    requireBackups(draft);
    const QString root = GameManager::Sl实例->Cfg._DiyFAPath;
    makeFolder(root);
    const QTemporaryDir staging(safeChild(root, "临时上传_XXXXXX"));
    const QString staged = safeChild(staging.path(), "方案");
    const auto plan = std::make_shared<方案信息类>(
        co_await onWorker([draft, record = recordOf(draft), staged] { return writePlanFiles(draft, record, staged); }));
    if ((plan->图片 + plan->全景图 + plan->视频).isEmpty())
        throw Error("方案素材不能为空,请上传媒体！");

    const bool hidden = draft.replaces && draft.replaces->isHidden();
    co_await takePlace(draft, staged, localFolderOf(*plan));

    plan->id = idFor(draft, plan->diyID);
    const auto creation = std::make_shared<Creation>(plan, draft.business, hidden);
    unanswered.push_back(creation);
    queueCreation(creation);
}

} // namespace tavo
