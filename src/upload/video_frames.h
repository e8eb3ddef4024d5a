// Reads single frames of a video file as pictures.
#pragma once

#include "platform/picture.h"
#include "platform/promise.h"
#include "platform/video.h"

namespace tavo {

/// One read at a time. Every wait is bounded.
class VideoFrames {
public:
    VideoFrames();
    VideoFrames(const VideoFrames&) = delete;
    ~VideoFrames();

    /// Done once the first frame is there. Throws when the file cannot be played or the media library cannot be loaded.
    /// Until then, a read gives a null picture.
    Task<> open(QString path);

    /// In milliseconds.
    qint64 duration() const;
    /// Where the frame begins that lies this far through the video, from 0 for the first to 1 for the last.
    qint64 timeOf(double fraction) const;

    /// That frame, upright. When it does not come in time, the last one that did.
    Task<Picture> read(double fraction);

private:
    Task<> loaded() const;
    Task<> nextFrame() const;
    void takeFrame();

    std::unique_ptr<Video> player_;
    Promise<> arrived_;
    Picture frame_;
    qint64 frameTime_ = 0; ///< What was last sought.
    double framesPerSecond_ = 25;
};

} // namespace tavo
