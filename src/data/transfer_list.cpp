#include "data/transfer_list.h"

#include "data/game_manager.h"
#include "data/plan.h"
#include "data/screens.h"
#include "link/live_sync.h"
#include "platform/log.h"
#include "platform/number_format.h"

namespace tavo {

namespace {

/// The plan that a code of the form "business/id" names. Where no id follows the business, the name decides.
std::shared_ptr<方案信息类> planOf(const QString& name, const QString& code) {
    const QStringList parts = code.split('/');
    const std::optional<int> business = parseInt(parts.first());
    if (parts.size() < 2 || !business)
        return nullptr;
    const std::optional<int> id = parseInt(parts[1]);
    for (const auto& plan : saveInfo().Local方案信息类.value(*business)) {
        if (id ? plan->id == *id : plan->名称 == name)
            return plan;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<传输任务> 传输列表信息::find(const List<传输任务>& list, const QString& 唯一码) {
    const auto task = std::ranges::find(list, 唯一码, &传输任务::唯一码);
    return task == list.end() ? nullptr : *task;
}

void 传输列表信息::完成1个任务(QString 名称, QString 唯一码) {
    const auto task = find(传输中, 唯一码);
    if (!task)
        return;
    // A reload during the upload, or a retry, leaves the task with another object than the one that is listed.
    for (const auto& plan : {task->关联信息, planOf(名称, 唯一码)}) {
        if (plan)
            plan->上传完成 = true;
    }
    std::erase(传输中, task);
    screens().upload->移除1个进行中任务ui(名称, 唯一码);
    screens().upload->refreshUploadedPlans();
    企业版Socket通讯内容Json::toAll(企业版刷新分类::刷新DIy方案).send();
}

void 传输列表信息::失败了1个任务(QString 名称, QString 唯一码) {
    if (find(传输失败, 唯一码)) {
        logError("传输失败中已经存在:" + 名称 + 唯一码);
        return;
    }
    auto task = find(传输中, 唯一码);
    if (task) {
        std::erase(传输中, task);
        传输失败.push_back(task);
        screens().upload->移除1个进行中任务ui(名称, 唯一码);
    } else {
        // Not listed here: the failed list gets it from the service when the page next reads that.
        task = std::make_shared<传输任务>(传输任务{名称, 唯一码, planOf(名称, 唯一码)});
    }
    screens().upload->外部任务失败了(task);
}

void 传输列表信息::添加一个失败任务_数据(std::shared_ptr<传输任务> 失败任务) {
    if (!find(传输失败, 失败任务->唯一码))
        传输失败.push_back(std::move(失败任务));
}

} // namespace tavo
