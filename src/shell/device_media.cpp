#include "data/game_manager.h"
#include "data/screens.h"
#include "platform/callback_registry.h"
#include "platform/format.h"
#include "platform/frame_clock.h"
#include "platform/native.h"
#include "platform/safe_path.h"
#include "shell/device.h"
#include "shell/video_size.h"

#include <QFileInfo>

namespace tavo::设备硬件调用 {

namespace {

void openPicker(const QString& method, const Lifetime& owner, int maximum, Picked picked, Action cancelled) {
    s字符串回调调用字典::添加方法("取消媒体选择", owner.guard([cancelled](const std::any&) {
        if (cancelled)
            cancelled();
    }));
    s字符串回调调用字典::添加方法<QStringList>("选择媒体", owner.guard(std::move(picked)));
    native::call(native::pickerClass, method, {maximum});
}

/// Never a file that exists: it may be another picture of this pick, or of an earlier one that is still in use.
QString jpegPathFor(const QString& source) {
    const QString folder = GameManager::Sl实例->Cfg.临时缓存;
    const QString name = QFileInfo(source).completeBaseName();
    QString path = safeChild(folder, name + ".jpg");
    for (int number = 2; QFile::exists(path); ++number)
        path = safeChild(folder, format("{0}_{1}.jpg", name, number));
    return path;
}

Task<> deliverAsJpeg(QStringList paths, Picked picked) {
    for (QString& path : paths) {
        if (!QFileInfo(path).fileName().contains("heic", Qt::CaseInsensitive))
            continue;
        const QString jpeg = jpegPathFor(path);
        co_await native::begin(native::storageClass, "convertHEICToJPG", {path, jpeg});
        path = jpeg;
    }
    picked(paths);
}

} // namespace

void 打开图片选择(const Lifetime& owner, int 最大选择数量, Picked 选择后回调, Action 取消媒体选择回调) {
    const auto convert = [picked = owner.guard(std::move(选择后回调))](QStringList paths) {
        appLifetime().start(deliverAsJpeg(std::move(paths), picked));
    };
    openPicker("选择图片", owner, 最大选择数量, convert, std::move(取消媒体选择回调));
}

void 打开视频选择(const Lifetime& owner, int 最大选择数量, Picked 选择后回调, Action 取消媒体选择回调) {
    openPicker("选择视频", owner, 最大选择数量, std::move(选择后回调), std::move(取消媒体选择回调));
}

Task<QString> 压缩视频(QString videopath, QString outpath, int newW, int newH) {
    if (const QFileInfo source(videopath); source.exists() && source.size() < 超出转码大小)
        co_return videopath;
    if (outpath != videopath)
        QFile::remove(outpath);
    if (!native::host().isAndroid())
        co_return videopath;

    const auto overlay = screens().dialogs->showWaiting("转码中...");
    co_await frames();

    const Promise<QString> finished;
    const Lifetime waiting;
    s字符串回调调用字典::转码的任务 = {.转码进度条 =
                                           waiting.guard([&overlay](const QString& text) { overlay->setText(text); }),
                                       .成功回调 = [finished, outpath] { finished.resolve(outpath); },
                                       .失败回调 = [finished, videopath] { finished.resolve(videopath); }};
    const QSize size = transcodedSize({newW, newH});
    native::call(native::transcoderClass, "压缩视频_q3k", {videopath, outpath, size.width(), size.height()});
    co_return co_await finished;
}

} // namespace tavo::设备硬件调用
