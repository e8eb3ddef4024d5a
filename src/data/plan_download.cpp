// Completes a plan's local media, as editing it or copying it needs.

#include "data/plan.h"
#include "link/media_transfer.h"
#include "platform/error.h"
#include "platform/format.h"
#include "platform/frame_clock.h"

#include <QFile>

namespace tavo {

namespace {

using Kind = 查看素材类型;
using Progress = std::function<void(QString)>;

// Media are fetched in this order. {0} takes the plan's name and {1} the item's number, counted
// from 1.
const std::pair<Kind, const char*> stages[] = {
    {Kind::图片, "正在加载《{0}》图片-{1}..."},
    {Kind::全景图, "正在加载《{0}》全景-{1}..."},
    {Kind::视频, "正在加载《{0}》视频-{1}..."},
};

Task<> fetchIfMissing(MediaPath file, QString announcement, Progress progress) {
    if (file.local.isEmpty())
        throw Error("方案的素材路径不可用");
    if (QFile::exists(file.local))
        co_return;
    // Progress is reported only for a file about to be downloaded; one already on the device has
    // returned above.
    if (progress) {
        progress(announcement);
        co_await frames();
    }
    co_await 文件网络传输::异步下载(file.key, file.local);
}

/// An official video need not have a cover.
Task<> fetchVideoCover(MediaPath video, bool optional) {
    const QString key = video.key + videoCoverSuffix;
    const QString local = video.local + videoCoverSuffix;
    // The server is asked only about an optional cover that is missing locally. A required cover
    // is downloaded unasked, so its absence there surfaces as a failed download.
    if (!QFile::exists(local) && (!optional || co_await 文件网络传输::判断oss是否存在(key)))
        co_await 文件网络传输::异步下载(key, local);
}

// The plan is taken by value because the task reads it again after each wait, when the caller's
// plan may have been replaced.
Task<> fetchMissing(方案信息类 plan, Action done, Progress progress) {
    co_await fetchIfMissing(plan.返回完整路径_封面(), "正在加载《" + plan.名称 + "》封面...", progress);
    for (const auto& [kind, announcement] : stages) {
        for (int index = 0; index < plan.items(kind).size(); ++index) {
            const MediaPath file = plan.返回完整路径_源文件(kind, index);
            co_await fetchIfMissing(file, format(announcement, plan.名称, index + 1), progress);
            if (kind == Kind::视频)
                co_await fetchVideoCover(file, plan.isOfficial());
        }
    }
    // Reached only when no file has failed, since an exception leaves the loop and skips the
    // callback.
    if (done)
        done();
}

} // namespace

Task<> 方案信息类::检查云素材是否都下载完成_缺少将自动下载(Action 素材齐全后回调, Progress 修改进度) const {
    // The lists are split afresh before the plan is copied, because the copy takes the cache along
    // and `fetchMissing` reads it without refreshing. Otherwise a plan edited since its last split
    // would fetch its former items.
    for (const auto& [kind, announcement] : stages)
        items(kind, true);
    return fetchMissing(*this, std::move(素材齐全后回调), std::move(修改进度));
}

} // namespace tavo
