/*
 * Uploads a batch of picked files one after another and then enters those that arrived in the
 * schedule. No record is held across an upload: it is looked up before each file and once more at
 * the end, since it may be replaced or deleted in between. The schedule is changed only after the
 * last upload, so the items of the batch are carried separately until then.
 */
#include "orders/design_upload.h"

#include "data/game_manager.h"
#include "orders/schedule_access.h"
#include "platform/number_format.h"
#include "shell/page.h"

#include <QFileInfo>

namespace tavo {
namespace {

using Items = std::vector<DesignItem>;

/// Its id is free both in the schedule and among the items that have yet to be saved there.
DesignItem newItem(const 档期信息& schedule, Items taken, 查看素材类型 kind, const QString& source) {
    // `taken` arrives with the batch's earlier items, which the schedule doesn't know yet. Without
    // them, two files of one batch could get the same id and overwrite each other.
    taken.insert(taken.end(), schedule.设计图.设计内容.begin(), schedule.设计图.设计内容.end());
    const int id = smallestFreeId(taken, &DesignItem::id);
    const QString extension = QFileInfo(source).suffix();
    // In schedule "K7" the free id 4 turns "a.jpg" into "K7/4.jpg", and a file without an
    // extension into "K7/4".
    return {kind, format("{0}/{1}{2}", schedule.code(), id, extension.isEmpty() ? "" : "." + extension), id};
}

Task<Items> storeAll(DesignUpload upload) {
    const auto overlay = 等待("上传中...", "设计图上传中");
    Items stored;
    for (const QString& source : upload.files) {
        const auto schedule = saveInfo().总档期.find(upload.scheduleCode);
        if (!schedule)
            break;
        const DesignItem item = newItem(*schedule, stored, upload.kind, source);
        const auto 显示进度 = [&](double percent) {
            overlay->setText(
                format("上传{0} {1}：{2}%", nameOf(item.类型), item.路径.section('/', -1), formatFixed(percent)));
        };
        // Ends the batch but keeps the items before it, which `run` still saves.
        if (!co_await storeDesignFile(upload.scheduleCode, item, source, upload.cover, 显示进度))
            break;
        stored.push_back(item);
    }
    co_return stored;
}

/// How many of the items were new to the design.
qsizetype append(设计图集& design, const Items& items) {
    qsizetype added = 0;
    for (const DesignItem& item : items) {
        const auto same = [&](const DesignItem& held) { return held.类型 == item.类型 && held.路径 == item.路径; };
        // An item that the schedule already holds is neither added twice nor counted.
        if (std::ranges::none_of(design.设计内容, same)) {
            design.设计内容.push_back(item);
            ++added;
        }
    }
    return added;
}

Task<> run(DesignUpload upload, Action saved) {
    const Items stored = co_await storeAll(upload);
    const auto schedule = requireSchedule(upload.scheduleCode);
    if (!schedule) {
        // Without a schedule nothing would refer to the uploaded files any more, so they are
        // removed again.
        for (const DesignItem& item : stored)
            removeDesignFile(upload.scheduleCode, item);
        co_return;
    }
    const qsizetype added = append(schedule->设计图, stored);
    if (added > 0) {
        schedule->saveAndAnnounce();
        saved();
    }
    // If the third of five files fails, two are added and saved, and 2 < 5 brings up the message.
    if (added < upload.files.size())
        设备硬件调用::inform("上传错误", "请检查网络后重试");
}

} // namespace

void uploadDesign(DesignUpload upload, Action saved) {
    appLifetime().start(run(std::move(upload), std::move(saved)));
}

} // namespace tavo
