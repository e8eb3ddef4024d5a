/*
 * Opens an uploaded plan for editing in two stages. First editPlan completes the local files,
 * fetches the stored originals and copies the folder to the backup; a failure there ends the edit
 * before a page opens. Then the page fills itself from the backup, not from the plan's folder, so
 * that the draft keeps its files when that folder is replaced on submission.
 */
#include "upload/plan_edit.h"

#include "data/built_in_tags.h"
#include "data/game_manager.h"
#include "data/transfer_list.h"
#include "link/media_transfer.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/safe_path.h"
#include "platform/worker.h"
#include "upload/own_plans.h"
#include "upload/upload_page.h"

#include <QFileInfo>

namespace tavo {
namespace {

/// The edit replaces the stored originals with the local files, which must not be damaged or scaled-down copies.
Task<> restoreOriginals(方案信息类 plan) {
    // Storage may lack files of an unfinished upload, so the local ones are left as they are.
    if (!plan.上传完成)
        co_return;
    for (const PlanFile& file : filesOf(plan)) {
        // A missing local file is downloaded without asking storage first; one that exists is
        // overwritten if storage has its key.
        if (!QFile::exists(file.path.local) || co_await 文件网络传输::判断oss是否存在(file.path.key))
            co_await 文件网络传输::异步下载(file.path.key, file.path.local);
    }
}

// Both paths are worked out before the worker starts, so it does not touch the plan.
Task<> backUp(const 方案信息类& plan) {
    return onWorker([source = localFolderOf(plan), backup = editBackupFolder()] {
        // Clears out the previous edit's files, which would otherwise mix with this plan's.
        removeFolder(backup);
        makeFolder(backup);
        if (!GameManager::CopyFolder(source, backup))
            throw Error("无法复制方案目录:" + source);
    });
}

QString inBackup(const MediaPath& file) {
    return safeJoinOrEmpty(editBackupFolder(), QFileInfo(file.local).fileName());
}

/// Without the built-in values that are not among the presets: the picker has no chip for them.
List<标签信息> editableTags(const 方案信息类& plan) {
    List<标签信息> tags = plan.方案标签转换成();
    for (const auto& category : tags) {
        if (const BuiltInTagType* builtIn = builtInTagType(category->标签ID)) {
            const QStringList& presets = GameManager::Sl实例->Cfg.*builtIn->presets;
            std::erase_if(category->标签内容s,
                          [&](const auto& value) { return !presets.contains(value->显示标签_内容名); });
        }
    }
    return tags;
}

} // namespace

Task<> editPlan(std::shared_ptr<方案信息类> plan) {
    // Checked before any file is touched. A failed upload does not block editing, as this looks at
    // the running list alone.
    if (传输列表信息::find(传输列表信息::传输中, plan->code()))
        co_return 设备硬件调用::inform("无法修改方案", "方案正在上传，请等待上传完成");

    auto overlay = 等待("检查方案完整性...");
    // Holds the message for the step under way and is changed before the backup starts, so the
    // single catch can tell the user which step failed. The log gets the actual error.
    QString failure = "方案素材下载失败，请检查网络后重试";
    try {
        co_await frames();
        co_await plan->检查云素材是否都下载完成_缺少将自动下载({},
                                                               [&](const QString& text) { overlay->setText(text); });
        overlay->setText("加载方案...");
        co_await restoreOriginals(*plan);
        failure = "方案备份失败，请检查存储空间后重试";
        co_await backUp(*plan);
    } catch (const std::exception& error) {
        logError(messageOf(error));
        co_return 设备硬件调用::inform("无法修改方案", failure);
    }
    auto& page = openPage<方案上传页面>();
    // The overlay moves into the page's coroutine, which keeps it up until the page is filled.
    page.start(page.方案修改初始化入口(plan, plan->businessKey(), std::move(overlay)));
}

Task<> 方案上传页面::方案修改初始化入口(std::shared_ptr<方案信息类> 当前方案, int 业务,
                                        std::unique_ptr<WaitingOverlay> 无进度加载) {
    using enum 查看素材类型;
    const auto overlay = std::move(无进度加载);
    const auto backupOf = [&](查看素材类型 kind, int index) {
        return inBackup(当前方案->返回完整路径_源文件(kind, index));
    };
    修改的原方案 = 当前方案;
    root().set("title", "修改方案");
    setBusiness(业务);
    setTags(editableTags(*当前方案));
    方案名称.setText(当前方案->名称);
    方案封面.setPicture(co_await loadPicture(inBackup(当前方案->返回完整路径_封面())));

    // Each load that fails adds one, since a negated false counts as 1.
    int unreadable = 0;
    for (int index = 0; index < 当前方案->Get图片集(true).size(); ++index)
        unreadable += !co_await 从地址加载到上传图片UI(backupOf(图片, index));
    // The name drops its extension, "Hall.png" becoming "Hall", because writing the draft appends
    // the file's extension again.
    for (int index = 0; const QString& item : 当前方案->Get全景集(true))
        unreadable += !co_await 从地址加载到上传全景ui(backupOf(全景图, index++), QFileInfo(item).completeBaseName());
    for (int index = 0; index < 当前方案->Get视频集(true).size(); ++index) {
        const QString path = backupOf(视频, index);
        const Picture frame = co_await loadPicture(path + videoCoverSuffix);
        // A video whose frame cannot be read shows the plan's cover instead. It counts as
        // unreadable when there is no picture at all or the video file itself is missing.
        if (const Picture shown = frame.isNull() ? 方案封面.picture() : frame; !shown.isNull() && QFile::exists(path))
            addVideoRow(path, shown);
        else
            ++unreadable;
    }
    if (unreadable > 0)
        设备硬件调用::inform("素材无法读取", format("有{0}个素材无法读取，上传后方案将不再包含它们", unreadable));
}

} // namespace tavo
