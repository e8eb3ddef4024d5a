/*
 * Works out which files make up a plan and passes that list to the native upload service. A
 * started upload is also put on the app's running list and announced, while dropping a failed one
 * clears it from both the app and the service. Deletion drops the failed upload first, then asks
 * the server, and refreshes the home list whatever the outcome.
 */
#include "upload/own_plans.h"

#include "browse/home_page.h"
#include "data/game_manager.h"
#include "data/transfer_list.h"
#include "link/scripts.h"
#include "platform/log.h"
#include "platform/safe_path.h"
#include "shell/page.h"

namespace tavo {

std::vector<PlanFile> filesOf(const 方案信息类& plan) {
    using enum 查看素材类型;
    constexpr std::pair<查看素材类型, const char*> kinds[] = {
        {图片, "图片文件不存在"}, {全景图, "全景文件不存在"}, {视频, "视频文件不存在"}};

    std::vector<PlanFile> files{{plan.返回完整路径_封面(), "封面文件不存在"}};
    for (const auto& [kind, whenMissing] : kinds) {
        const qsizetype count = plan.items(kind, true).size();
        for (int index = 0; index < count; ++index) {
            const MediaPath file = plan.返回完整路径_源文件(kind, index);
            files.push_back({file, whenMissing});
            // The cover frame lies beside its video under the same name plus the suffix. A video
            // without a local path gets no entry, since the suffix alone would name no file.
            if (kind == 视频 && !file.local.isEmpty()) {
                const QString& suffix = videoCoverSuffix;
                files.push_back({{file.url + suffix, file.local + suffix, file.key + suffix}, "视频封面不存在"});
            }
        }
    }
    return files;
}

QString localFolderOf(const 方案信息类& plan) {
    return safeJoin(GameManager::Sl实例->Cfg._DiyFAPath, plan.mediaFolder());
}

void startUpload(const std::shared_ptr<方案信息类>& plan) {
    const auto task = std::make_shared<传输任务>(plan->名称, plan->code(), plan);
    // Listed before the event fires, so that listeners already find the task there.
    传输列表信息::传输中.push_back(task);
    uploadStarted(task);

    QStringList paths;
    QStringList keys;
    for (const PlanFile& file : filesOf(*plan)) {
        // The two lists run in parallel: the file at one position is stored under the key at the
        // same position.
        paths << file.path.local;
        keys << file.path.key;
    }
    设备硬件调用::创建1个原生oss上传任务(
        task->任务名称, task->唯一码, paths, keys,
        设备硬件调用::完成任务Json{功能相关::scriptAddress("Zvtavo/QiYe/Save/DiyFangAn/Up_DiyFangAnFileIsOK.php"),
                                   {{"tel", GameManager::Sl实例->企业版所属账号}, {"id", task->唯一码}}});
}

bool dropFailedUpload(const QString& name, const QString& code) {
    std::erase(传输列表信息::传输失败, 传输列表信息::find(传输列表信息::传输失败, code));
    return 设备硬件调用::删除1个原生的失败任务(name, code);
}

// The plan is taken by value, so the coroutine has its own copy while it is suspended.
Task<方案信息类::Deletion> deleteOwnPlan(方案信息类 plan) {
    dropFailedUpload(plan.名称, plan.code());
    方案信息类::Deletion outcome;
    try {
        outcome = co_await plan.删除一个方案();
    } catch (const std::exception& error) {
        logError(messageOf(error));
        outcome.message = "方案《" + plan.名称 + "》未能删除，请检查网络后重试";
    }
    redrawHomeUnseen();
    co_return outcome;
}

void redrawHomeUnseen() {
    if (!UIManager::Sl实例->主页看图->root().shown())
        screens().home->加载业务();
}

} // namespace tavo
