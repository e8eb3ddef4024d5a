// The page on which one frame of a video is picked as its cover.
#pragma once

#include "shell/page.h"
#include "upload/video_frames.h"

namespace tavo {

/// At most 1000 pixels on the longer side. Halves round to the even neighbour.
QSize coverSize(QSize frame);

class 视频封面图选择页面 : public UiBase {
public:
    /// Gets the cover, the slider's position from 0 to 1, and the size of the video's frames.
    using Chosen = std::function<void(Picture cover, double position, QSize videoSize)>;

    /// `回调` runs on "完成" only. `初始化完成回调` runs once when loading has ended, however it has; a video that
    /// cannot be played is then reported and the page closes. Either may be empty; `guard` those that touch a page.
    视频封面图选择页面(QString path, Chosen 回调, double 初始时间 = 0, Action 初始化完成回调 = {});

private:
    void onDestroy() override;

    Task<> 初始化(QString path, double 初始时间);
    Task<> 加载10张缩略图();
    void endLoading();
    void 进度拖拽();
    Task<> followSlider();
    void 设置当前文字();
    Task<> takeFrame();
    double position() const { return 进度条.get("value").toDouble(); }

    ui::Item 进度条 = child("进度条");
    ui::Label 帧数时间文字 = child("帧数时间文字");
    ui::Button 完成 = child("完成");
    ui::Button 取消 = child("取消");
    ui::Image _视频显示 = child("视频显示");
    ui::Item 缩略图10张 = child("缩略图10张");

    VideoFrames MP;
    Chosen chosen_;
    Action loaded_;
    std::optional<Promise<>> seeking_; ///< There until the display shows the frame that the slider stands at.
};

} // namespace tavo
