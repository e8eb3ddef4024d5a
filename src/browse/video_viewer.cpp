/*
 * Picks a source for one video, hands it to the player and manages the screen's orientation. Both
 * public constructors delegate to the private one, which sets up the gesture and the rotation
 * toggle. Hiding the page returns it to portrait, and destroying it closes the player.
 */
#include "browse/video_viewer.h"

#include "browse/video_cache.h"
#include "link/media_transfer.h"
#include "platform/native.h"

namespace tavo {

视频放大预览::视频放大预览(Likes likes)
    : UiBase("方案预览/视频放大", Kind::Viewer),
      点赞心(child("点赞心"), root(), std::move(likes)),
      doubleTapGesture(child("画面"),
                       {.tap = [](QPointF) {}, .doubleTap = [this](QPointF point) { 点赞心.likeAt(point); }}) {
    横屏_竖屏.onChanged([this](bool on) { 横屏竖屏切换(on); });
}

视频放大预览::视频放大预览(std::shared_ptr<方案信息类> Fa, Likes likes) : 视频放大预览(std::move(likes)) {
    // This must come before the next line, which moves the plan away.
    start(play(Fa->返回完整路径_源文件(查看素材类型::视频, 0)));
    点赞心.show({std::move(Fa), 查看素材类型::视频, 0});
}

视频放大预览::视频放大预览(const QString& OssPath, const QString& 本地或者缓存路径) : 视频放大预览(Likes::none()) {
    _mediaPlayer.play(QFile::exists(本地或者缓存路径)
                          ? QUrl::fromLocalFile(本地或者缓存路径)
                          : streamAndKeep({文件网络传输::OssHttps目录头() + OssPath, 本地或者缓存路径, OssPath}));
}

Task<> 视频放大预览::play(MediaPath video) {
    _mediaPlayer.play(co_await verifiedVideoSource(std::move(video)));
}

void 视频放大预览::横屏竖屏切换(bool 切换横屏) {
    // Stops a repeated request, such as hiding a page that is already upright, from touching the
    // device's orientation or status bar.
    if (std::exchange(landscape_, 切换横屏) == 切换横屏)
        return;
    // Keeps the toggle in step when the change comes from hiding the page, without calling back
    // into this method.
    横屏_竖屏.setOnSilently(切换横屏);
    native::Host& host = native::host();
    host.setOrientation(切换横屏 ? native::Orientation::LandscapeLeft : native::Orientation::Portrait);
    切换横屏 ? host.hideStatusBar() : host.showStatusBar(Qt::transparent);
}

} // namespace tavo
