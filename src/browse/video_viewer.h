// Plays a video full screen, upright or in landscape.
#pragma once

#include "browse/likes.h"
#include "browse/video_player.h"
#include "shell/page.h"

namespace tavo {

class 视频放大预览 : public UiBase {
public:
    /// The plan's video: its local copy if that is current, else the stream.
    视频放大预览(std::shared_ptr<方案信息类> Fa, Likes likes);
    /// A video known only by its storage key. A local copy is trusted, and there are no likes.
    视频放大预览(const QString& OssPath, const QString& 本地或者缓存路径);

private:
    explicit 视频放大预览(Likes likes);

    void onHide() override { 横屏竖屏切换(false); }
    void onDestroy() override { _mediaPlayer.close(); }

    Task<> play(MediaPath video);
    void 横屏竖屏切换(bool 切换横屏);

    VideoPlayer _mediaPlayer{root()};
    ui::Toggle 横屏_竖屏 = child("横屏_竖屏");
    LikeToggle 点赞心;
    ui::Gesture doubleTapGesture;
    bool landscape_ = false;
};

} // namespace tavo
