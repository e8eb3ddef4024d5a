#include "upload/video_frames.h"

#include "platform/await.h"
#include "platform/log.h"

#include <cmath>

namespace tavo {
namespace {

constexpr Duration openingLimit = 20s;
constexpr Duration seekLimit = 3s;

} // namespace

VideoFrames::VideoFrames() = default;

VideoFrames::~VideoFrames() = default;

Task<> VideoFrames::open(QString path) {
    // Made here rather than with the object, so that a media library that cannot be loaded is this call's failure.
    player_ = Video::make();
    player_->frameArrived = [this] { arrived_.resolve(); };
    player_->failed = [this](const QString& why) { arrived_.reject(std::make_exception_ptr(Error(why))); };
    player_->setSource(QUrl::fromLocalFile(path));
    player_->pause();
    co_await within(openingLimit, loaded());
    if (const double rate = player_->frameRate(); rate > 0)
        framesPerSecond_ = rate;
    takeFrame();
    if (frame_.isNull())
        throw Error("视频没有画面");
}

qint64 VideoFrames::duration() const {
    return player_ ? std::max<qint64>(player_->duration(), 0) : 0;
}

qint64 VideoFrames::timeOf(double fraction) const {
    const double lastFrame = std::max(std::round(static_cast<double>(duration()) * framesPerSecond_ / 1000) - 1, 0.0);
    return static_cast<qint64>(std::ceil(std::ceil(lastFrame * fraction) * 1000 / framesPerSecond_));
}

Task<Picture> VideoFrames::read(double fraction) {
    const qint64 time = timeOf(fraction);
    if (!player_ || std::exchange(frameTime_, time) == time)
        co_return frame_;
    arrived_ = {};
    player_->pause(); // A seek past the last frame has stopped it.
    player_->setPosition(time);
    try {
        co_await within(seekLimit, nextFrame());
        takeFrame();
    } catch (const std::exception& error) {
        logError("读取视频帧失败：{0}", messageOf(error));
    }
    co_return frame_;
}

/// The first frame may come before the player knows the duration, and until it does it drops every seek.
Task<> VideoFrames::loaded() const {
    co_await nextFrame();
    while (duration() <= 0 || player_->loading())
        co_await delay(10ms);
}

Task<> VideoFrames::nextFrame() const {
    co_await arrived_;
}

void VideoFrames::takeFrame() {
    if (Picture picture = player_->frame(); !picture.isNull())
        frame_ = std::move(picture);
}

} // namespace tavo
