#include "shell/native_receiver.h"

#include "data/transfer_list.h"
#include "platform/callback_registry.h"
#include "platform/log.h"
#include "platform/native.h"
#include "platform/number_format.h"
#include "shell/device.h"

namespace tavo {

自己写的安卓调用::自己写的安卓调用() {
    native::replies("ImageVideoSelectionCallback").listen(lifetime_, ImageVideoSelectionCallback);
    native::replies("取消媒体选择").listen(lifetime_, [](const QString&) { 取消媒体选择(); });
    native::replies("Oss传输任务结果处理").listen(lifetime_, Oss传输任务结果处理);
    native::replies("转码视频进度").listen(lifetime_, 转码视频进度);
    native::replies("转码结果").listen(lifetime_, 转码结果);
}

void 自己写的安卓调用::ImageVideoSelectionCallback(const QString& 路径) {
    s字符串回调调用字典::invokeOnce("选择媒体", 路径.split('?'));
}

void 自己写的安卓调用::取消媒体选择() {
    s字符串回调调用字典::invokeOnce("取消媒体选择");
}

void 自己写的安卓调用::Oss传输任务结果处理(const QString& xx) {
    if (xx.count('_') < 2)
        return logError("无法识别的传输结果：{0}", xx);
    const QString name = xx.section('_', 1, -2);
    const QString id = xx.section('_', -1);
    if (xx.section('_', 0, 0) == "1")
        return 传输列表信息::完成1个任务(name, id);
    设备硬件调用::inform("传输失败", "《" + name + "》传输失败！");
    传输列表信息::失败了1个任务(name, id);
}

void 自己写的安卓调用::转码视频进度(const QString& 进度) {
    const auto& task = s字符串回调调用字典::转码的任务;
    const auto fraction = parseDouble(进度);
    if (task && task->转码进度条 && fraction)
        task->转码进度条(format("转码中请不要退出软件...{0}%", formatFixed(*fraction * 100)));
}

void 自己写的安卓调用::转码结果(const QString& 结果) {
    const auto task = s字符串回调调用字典::转码的任务; // A copy: the callback may start the next transcode.
    if (!task)
        return;
    const bool succeeded = 结果.trimmed().compare("true", Qt::CaseInsensitive) == 0;
    if (const Action& callback = succeeded ? task->成功回调 : task->失败回调)
        callback();
}

} // namespace tavo
