/*
 * Keeps two tabs of rows, running and failed uploads, in step with the tasks. Rows are found by
 * the task's code, and each change in their number updates the tab's badge. A task moves to the
 * failed tab through 外部任务失败了 and back to the running one when uploadStarted fires. Cancelling a
 * failed task also deletes its plan.
 */
#include "upload/transfer_list_page.h"

#include "platform/log.h"
#include "platform/picture.h"
#include "upload/own_plans.h"
#include "upload/taxonomy.h"

#include <QFile>

namespace tavo {
namespace {

constexpr QSize largestCover(480, 480);

/// What keeps the plan from being uploaded again; null when nothing does.
QString missingFile(const std::shared_ptr<方案信息类>& plan) {
    // The task could not be turned into a plan, so there are no files to look for.
    if (!plan)
        return "找不到源文件";
    for (const PlanFile& file : filesOf(*plan)) {
        if (!QFile::exists(file.path.local))
            return file.whenMissing;
    }
    return {};
}

Task<> deleteAndReport(方案信息类 plan) {
    // Takes the plan by value, because the deletion may outlast the task and the page. Success is
    // silent.
    if (const auto outcome = co_await deleteOwnPlan(std::move(plan)); !outcome.succeeded)
        设备硬件调用::发送吐司(outcome.message);
}

} // namespace

ui::Item 传输列表页面::Rows::add(const QString& code) {
    // A code that is listed already gets a fresh row in place of the old one, which would
    // otherwise stay on screen with no entry leading to it.
    remove(code);
    const ui::Item row = byCode[code] = area.add("我的页面/我的上传/传输任务");
    showCount();
    return row;
}

bool 传输列表页面::Rows::remove(const QString& code) {
    // extract takes the entry out of the map but keeps the row at hand to be destroyed. An unknown
    // code changes nothing and returns false, so callers may remove without looking first.
    const auto entry = byCode.extract(code);
    if (entry)
        entry.mapped().destroy();
    showCount();
    return !entry.empty();
}

void 传输列表页面::Rows::showCount() const {
    tab.set("badge", static_cast<int>(byCode.size()));
}

传输列表页面::传输列表页面() : UiBase("我的页面/我的上传/传输列表") {
    // Comes before the loops, which read the lists that it asks for.
    同步原生的传输列表与失败列表();
    for (const Transfer& task : 传输列表信息::传输中)
        添加进行中的任务ui(task);
    for (const Transfer& task : 传输列表信息::传输失败)
        添加失败任务ui(task);
    uploadStarted.listen(lifetime(), [this](const Transfer& task) {
        // A retried task has a row among the failed ones; for a first upload this does nothing.
        失败.remove(task->唯一码);
        添加进行中的任务ui(task);
    });
}

void 传输列表页面::同步原生的传输列表与失败列表() {
    设备硬件调用::获取失败任务列表();
    设备硬件调用::获取传输中列表();
}

void 传输列表页面::添加进行中的任务ui(const Transfer& cszrw) {
    const ui::Item row = 传输中.add(cszrw->唯一码);
    row.setName(cszrw->任务名称 + cszrw->唯一码);
    describe(row, *cszrw);
}

void 传输列表页面::添加失败任务ui(const Transfer& cszrw) {
    const ui::Item row = 失败.add(cszrw->唯一码);
    row.setName(cszrw->任务名称 + '_' + cszrw->唯一码);
    row.set("failed", true);
    describe(row, *cszrw);
    ui::Button(row.child("操作/失败/重试")).onClick([this, cszrw] {
        设备硬件调用::确认弹窗_双("重试任务", "重新上传《" + cszrw->任务名称 + "》？", "重试", "取消",
                                  guard([this, cszrw] { 重试任务(cszrw); }));
    });
    ui::Button(row.child("操作/失败/取消")).onClick([this, cszrw] {
        设备硬件调用::确认弹窗_双("取消任务", "确认移除《" + cszrw->任务名称 + "》任务吗?", "移除", "取消",
                                  guard([this, cszrw] { 删除任务(cszrw); }));
    });
}

void 传输列表页面::describe(const ui::Item& row, const 传输任务& task) {
    const auto plan = task.转换到方案信息类();
    // Without a plan the row keeps its template texts, but it still counts and its buttons still
    // work.
    if (!plan)
        return;
    const QString business = taxonomy::businessName(plan->businessInDiyId().value_or(weddingBusiness));
    ui::Label(row.child("文字/名字")).setText(business + "方案《" + plan->名称 + "》");
    ui::Label(row.child("文字/次要信息"))
        .setText(format("图片:{0} 全景:{1} 视频:{2}", plan->Get图片集(true).size(), plan->Get全景集(true).size(),
                        plan->Get视频集(true).size()));
    ui::Label(row.child("文字/time")).setText(plan->创建时间.toString("yyyy-MM-dd HH:mm:ss"));
    // The cover arrives after the row is shown, so image and path are captured by value; `row` and
    // `task` are references that end with this call.
    start([cover = ui::Image(row.child("Image")), path = plan->返回完整路径_封面().local]() -> Task<> {
        cover.setPicture(co_await loadPicture(path, largestCover));
    });
}

void 传输列表页面::移除1个进行中任务ui(const QString& 名称, const QString& 唯一码) {
    if (!传输中.remove(唯一码))
        logError("没找到传输中UI:" + 名称 + 唯一码 + "\n 下面是所有当前存在的UI");
}

void 传输列表页面::外部任务失败了(const Transfer& cszrw) {
    传输列表信息::添加一个失败任务_数据(cszrw);
    传输中.remove(cszrw->唯一码);
    添加失败任务ui(cszrw);
}

void 传输列表页面::重试任务(const Transfer& Rw) {
    // Checked before the failed entry is dropped. If a file is missing, the task cannot be retried
    // and is removed together with its plan.
    if (const QString reason = missingFile(Rw->转换到方案信息类()); !reason.isNull()) {
        设备硬件调用::inform("重试任务错误", "上传任务《 " + Rw->任务名称 + "》" + reason + " 将移除任务");
        return 删除任务(Rw);
    }
    // A failure here is only logged and the upload starts anyway. The row is not touched: the
    // uploadStarted listener takes it off.
    if (!dropFailedUpload(Rw->任务名称, Rw->唯一码))
        logError("移除失败任务 ---出错！");
    startUpload(Rw->转换到方案信息类());
}

void 传输列表页面::删除任务(const Transfer& Rw) {
    失败.remove(Rw->唯一码);
    // The plan is deleted only once the failed entry is gone. That runs for the app, so leaving
    // the page does not break it off.
    if (!dropFailedUpload(Rw->任务名称, Rw->唯一码))
        logError("删除失败！");
    else if (const auto plan = Rw->转换到方案信息类())
        appLifetime().start(deleteAndReport(*plan));
    else
        logError("获取方案类失败！");
}

Task<> openTransferListAfter(Duration wait) {
    co_await delay(wait);
    openPage<传输列表页面>();
}

} // namespace tavo
