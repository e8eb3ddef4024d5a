#include "data/game_manager.h"
#include "data/plan.h"
#include "data/transfer_list.h"
#include "platform/json/value.h"
#include "platform/log.h"
#include "platform/native.h"
#include "platform/number_format.h"
#include "shell/device.h"

namespace tavo::设备硬件调用 {

namespace {

QString toJson(const 完成任务Json& completion) {
    return json::write(OrderedMap<QString, json::Value>{{"访问网址", json::Value::of(completion.访问网址)},
                                                        {"传入数据", json::Value::of(completion.传入数据)}});
}

/// Logs why, and gives null, when there is no such plan.
std::shared_ptr<方案信息类> findPlan(const QString& name, const QString& code) {
    const auto business = parseInt(code.section('/', 0, 0));
    if (!business) {
        logError("业务ID获取错误：{0}", code);
        return nullptr;
    }
    const auto* plans = GameManager::Sl实例->SaveInfo.Local方案信息类.find(*business);
    if (!plans) {
        logError("没找到业务ID={0}", *business);
        return nullptr;
    }
    for (const auto& plan : *plans) {
        if (plan->名称 == name && plan->code() == code)
            return plan;
    }
    logError("没找到方案信息,{0}", *business);
    return nullptr;
}

/// The tasks for the service's entries ("<name>_<code>"): those in `known` as they are, the others newly made.
List<传输任务> tasksFor(const QStringList& entries, const List<传输任务>& known) {
    List<传输任务> tasks;
    for (const QString& entry : entries) {
        const QString name = entry.section('_', 0, -2);
        const QString code = entry.section('_', -1);
        if (auto task = 传输列表信息::find(known, code))
            tasks.push_back(std::move(task));
        else if (auto plan = findPlan(name, code))
            tasks.push_back(std::make_shared<传输任务>(name, code, std::move(plan)));
    }
    return tasks;
}

} // namespace

void 创建1个原生oss上传任务(const QString& 任务名称, const QString& 唯一标识, const QStringList& 本地路径,
                            const QStringList& Oss路径, const std::optional<完成任务Json>& J) {
    if (!native::host().isAndroid())
        return logError("编译器暂不支持测试上传!,请在手机测试");
    native::call(native::uploadClass, "AddUpRenWu", {任务名称, 唯一标识, 本地路径, Oss路径, J ? toJson(*J) : ""});
}

bool 删除1个原生的失败任务(const QString& 任务名称, const QString& 唯一标识) {
    native::call(native::uploadClass, "移除失败任务", {任务名称, 唯一标识});
    return true;
}

void 获取失败任务列表() {
    const QStringList entries = native::call(native::uploadClass, "获取失败任务列表").toStringList();
    for (const auto& task : tasksFor(entries, 传输列表信息::传输失败))
        传输列表信息::添加一个失败任务_数据(task);
}

void 获取传输中列表() {
    if (const QVariant entries = native::call(native::uploadClass, "获取传输中任务"); entries.isValid())
        传输列表信息::传输中 = tasksFor(entries.toStringList(), 传输列表信息::传输中);
}

void 设置原生OSSclient(const QString& id, const QString& secret, const QString& endpoint, const QString& bucketname) {
    native::call(native::storageClass, "SetOSSManager", {id, secret, "https://" + endpoint, bucketname});
}

} // namespace tavo::设备硬件调用
