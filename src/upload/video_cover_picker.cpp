/*
 * Opens a video, fills a strip of ten thumbnails and then lets a slider choose the frame to
 * display. `VideoFrames` takes one read at a time, so the thumbnails come first, and slider moves
 * share a single running seek, marked by `seeking_`. Confirming waits for that seek, so the frame
 * handed to the caller is the one at the reported position. The loading callback runs once,
 * whether loading succeeds, fails or is cut short by the page's end.
 */
#include "upload/video_cover_picker.h"

#include "platform/error.h"
#include "platform/log.h"

#include <QTime>

#include <cmath>

namespace tavo {
namespace {

constexpr int longestCoverSide = 1000;
constexpr int thumbnailCount = 10;

int whole(double value) {
    return static_cast<int>(std::lrint(value));
}

QString timeText(qint64 milliseconds) {
    const QTime time = QTime(0, 0).addMSecs(static_cast<int>(milliseconds));
    // 65040 ms gives "01:05:040", and 3725040 ms gives "1:02:05:040".
    return time.toString(time.hour() > 0 ? "h:mm:ss:zzz" : "mm:ss:zzz");
}

QSize thumbnailSize(QSize frame, double viewWidth) {
    // For a view 50 wide, a 1920×1080 frame gives 50 × 4 × 1.2 = 240 by 135, and a 1080×1920 frame
    // gives 120 by 213.
    const int width = whole(viewWidth * (frame.width() > frame.height() ? 4 : 2) * 1.2);
    return {width, whole(1.0 * width * frame.height() / frame.width())};
}

} // namespace

QSize coverSize(QSize frame) {
    const double width = frame.width(), height = frame.height();
    if (std::max(width, height) <= longestCoverSide)
        return frame;
    // 1920×1080 becomes 1000 by 562: the exact height is 562.5, and the half goes to the even
    // number.
    return width > height ? QSize(longestCoverSide, whole(longestCoverSide * height / width))
                          : QSize(whole(longestCoverSide * width / height), longestCoverSide);
}

视频封面图选择页面::视频封面图选择页面(QString path, Chosen 回调, double 初始时间, Action 初始化完成回调)
    : UiBase("我的页面/我的上传/视频封面选取"), chosen_(std::move(回调)), loaded_(std::move(初始化完成回调)) {
    取消.onClick([this] { 透明关闭(); });
    完成.onClick([this] { start(takeFrame()); });
    进度条.on("moved", [this] { 进度拖拽(); });
    start(初始化(std::move(path), 初始时间));
}

void 视频封面图选择页面::onDestroy() {
    // Ends the caller's wait when the page goes away during loading.
    endLoading();
}

Task<> 视频封面图选择页面::初始化(QString path, double 初始时间) {
    co_await frames();
    try {
        co_await MP.open(path);
    } catch (const std::exception& error) {
        logError("{0}: {1}", path, messageOf(error));
        endLoading();
        设备硬件调用::inform("视频错误", "无法读取这个视频，请换一个试试");
        co_return 透明关闭();
    }
    co_await 加载10张缩略图();
    endLoading();
    root().set("ready", true);
    进度条.set("value", 初始时间);
    进度拖拽();
}

Task<> 视频封面图选择页面::加载10张缩略图() {
    for (int i = 0; i < thumbnailCount; ++i) {
        // Divided by 9, so that the ten places run from 0 to 1 with both ends included. `open` has
        // made sure of a first frame, so the size is never empty here.
        const Picture frame = co_await MP.read(i / (thumbnailCount - 1.0));
        const ui::Image view = 缩略图10张.stamp();
        view.setPicture(resized(frame, thumbnailSize(frame.size(), view.width())));
    }
}

void 视频封面图选择页面::endLoading() {
    // Emptied before the call, so a second call, even from within the callback, finds nothing to
    // run.
    if (const Action loaded = std::exchange(loaded_, {}))
        loaded();
}

void 视频封面图选择页面::进度拖拽() {
    设置当前文字();
    if (!seeking_)
        start(followSlider());
}

/// Seeks one at a time and skips the places that the slider has passed meanwhile.
Task<> 视频封面图选择页面::followSlider() {
    const Promise<> done = seeking_.emplace();
    // `shown` starts empty, so at least one read happens. If the slider goes from 0.2 through 0.3
    // to 0.5 during a read, the next read is for 0.5.
    for (std::optional<double> shown; shown != position();) {
        shown = position();
        _视频显示.setPicture(co_await MP.read(*shown));
    }
    // Cleared before resolving, so that whoever resumes finds no seek under way; `done` keeps the
    // promise usable after the reset.
    seeking_.reset();
    done.resolve();
}

void 视频封面图选择页面::设置当前文字() {
    帧数时间文字.setText(timeText(MP.timeOf(position())) + " / " + timeText(MP.duration()));
}

Task<> 视频封面图选择页面::takeFrame() {
    if (seeking_)
        co_await *seeking_;
    const Picture frame = _视频显示.picture();
    if (frame.isNull() || Get返回执行中())
        co_return;
    // The third argument is the size of the full frame, not of the reduced cover, because the
    // upload page compresses the video with it.
    if (chosen_)
        chosen_(resized(frame, coverSize(frame.size())), position(), frame.size());
    透明关闭();
}

} // namespace tavo
