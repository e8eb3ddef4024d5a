/*
 * Runs upload tasks and keeps two lists of their entries, running and failed, which the script
 * side can query. run() does the bookkeeping around transfer(), which sends the files through the
 * storage service and then makes the completion request. Changes to the lists are saved to one
 * JSON file, so that a task cut off by the app's end turns up as failed at the next start.
 */
#include "host/upload_service.h"

#include "link/scripts.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/frame_clock.h"
#include "platform/json/value.h"
#include "platform/log.h"
#include "platform/native.h"

namespace tavo {

namespace {

constexpr std::chrono::seconds completionLimit{30};

QString unfinishedPath() {
    return dataFolder() + "/unfinished-uploads.json";
}

// A missing or unreadable file counts as an empty list, so the service starts either way.
QStringList readUnfinished() {
    try {
        if (QFile::exists(unfinishedPath()))
            return json::readUtf8<QStringList>(readFile(unfinishedPath()));
    } catch (const Error& error) {
        logError("读取失败任务列表出错：{0}", messageOf(error));
    }
    return {};
}

Task<> requestCompletion(QString completion) {
    const auto request = json::Value::parse(completion);
    const QUrl address(request["访问网址"].as<QString>());
    const QString reply =
        功能相关::replyText(co_await http::postForm(address, request["传入数据"].as<Form>(), completionLimit));
    // The server can refuse in the text of a reply that arrived normally, so the text is searched
    // as well.
    if (reply.contains("失败"))
        throw Error(reply);
}

} // namespace

UploadService::UploadService(NativeMethods& methods, StorageService& storage, Simulation& simulation)
    : storage_(storage), simulation_(simulation), failed_(readUnfinished()) {
    const auto add = [&](const QString& name, auto method) {
        methods.immediate.add(native::uploadClass, name, std::move(method));
    };
    add("AddUpRenWu",
        [this](const QString& name, const QString& id, const QStringList& paths, const QStringList& keys,
               const QString& completion) { lifetime_.start(run({name + '_' + id, paths, keys, completion})); });
    add("移除失败任务", [this](const QString& name, const QString& id) { return dropFailed(name + '_' + id); });
    add("获取失败任务列表", [this] { return failed_; });
    add("获取传输中任务", [this] { return running_; });
}

Task<> UploadService::run(Upload upload) {
    // Adding a failed task again is a retry: its entry moves from the failed list to the running
    // one.
    failed_.removeAll(upload.entry);
    running_.append(upload.entry);
    // Saved before the transfer begins; this is what records a task that the app does not live to
    // finish.
    save();

    bool succeeded = true;
    try {
        co_await storage_.enqueue(upload.keys, transfer(upload));
    } catch (const std::exception& error) {
        logError("上传任务{0}失败：{1}", upload.entry, messageOf(error));
        succeeded = false;
    }

    // Two running tasks may share an entry. removeOne leaves the other one listed, while removeAll
    // before the append keeps a failed entry from being listed twice.
    running_.removeOne(upload.entry);
    failed_.removeAll(upload.entry);
    if (!succeeded)
        failed_.append(upload.entry);
    save();
    // For name "a" and id "7" the message is "1_a_7" or "0_a_7".
    native::reply("Oss传输任务结果处理", (succeeded ? "1_" : "0_") + upload.entry);
}

Task<> UploadService::transfer(Upload upload) {
    co_await frames(); // Even a task that cannot begin is running when the call that added it returns.
    if (takeFailure(simulation_.failingUploads))
        throw Error("模拟的上传失败");
    // Checked before the first file is sent, since the loop uses one index for both lists.
    if (upload.paths.size() != upload.keys.size())
        throw Error("本地路径与存储路径的数量不一致");
    // One file after another: the first that throws ends the task, so the completion request is
    // made only when all files are up.
    for (qsizetype i = 0; i < upload.paths.size(); ++i)
        co_await storage_.upload(upload.paths[i], upload.keys[i]);
    if (!upload.completion.isEmpty())
        co_await requestCompletion(upload.completion);
}

bool UploadService::dropFailed(const QString& entry) {
    const bool dropped = failed_.removeAll(entry) > 0;
    save();
    return dropped;
}

// The file does not tell failed from running. An entry can be in both lists when one of two tasks
// with the same entry has failed.
void UploadService::save() const {
    QStringList unfinished = failed_ + running_;
    unfinished.removeDuplicates();
    runLogged([&] { writeFile(unfinishedPath(), json::writeUtf8(unfinished)); });
}

} // namespace tavo
