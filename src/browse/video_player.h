// Plays a video from a file or an address, under the control of a play button and a timeline.
#pragma once

#include "platform/video.h"
#include "toolkit/controls.h"

namespace tavo {

/// Stands behind the template "方案预览/视频放大", whose properties it keeps up to date.
class VideoPlayer {
public:
    explicit VideoPlayer(const ui::Item& view);
    VideoPlayer(const VideoPlayer&) = delete;
    ~VideoPlayer();

    /// What cannot be played shows as a failure.
    void play(const QUrl& source);
    void close();

private:
    void togglePlaying();
    void seek(double fraction);
    void showState() const;

    ui::Item view_;
    ui::Item timeline_;
    std::unique_ptr<Video> player_;
};

} // namespace tavo
