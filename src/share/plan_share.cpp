/*
 * Resolves the addresses under which a plan's cover, pictures, videos and panoramas are shared.
 * The cover comes first, since panoramas and videos without a cover of their own fall back on it;
 * then `describe` awaits one item at a time, so the media keep the plan's order within each kind.
 */
#include "share/plan_share.h"

#include "link/media_transfer.h"
#include "share/share_steps.h"

namespace tavo {
namespace {

using namespace 文件网络传输;
using enum 查看素材类型;
using Plan = std::shared_ptr<方案信息类>;

Task<QString> sharedAddress(Plan plan, MediaPath file) {
    co_return plan->isOfficial() ? file.url : OssHttps目录头() + co_await copyForSharing(file.url);
}

/// The picture for a video that is shared at `address`: its own cover, or else the plan's.
Task<QString> videoCover(Plan plan, MediaPath video, QString address, QString planCover) {
    if (!co_await 判断oss是否存在(video.key + videoCoverSuffix))
        co_return planCover;
    if (plan->isOfficial())
        co_return address + videoCoverSuffix;
    // Copied under the video's shared address, so that the cover's address is again the video's
    // plus the suffix. The scaling suffix goes only into the returned address, not into the copy's
    // name.
    co_await 复制oss文件到oss另一个目录(video.key + videoCoverSuffix, address + videoCoverSuffix);
    co_return address + videoCoverSuffix + 图片宽850缩放加锐化;
}

Task<Share::PathAndDataType> describe(Plan plan, 查看素材类型 kind, int index, QString planCover) {
    const MediaPath file = plan->返回完整路径_源文件(kind, index);
    const QString address = co_await sharedAddress(plan, file);
    if (kind == 视频)
        co_return {address, co_await videoCover(plan, file, address, planCover), kind};
    co_return {address, kind == 图片 ? address + 图片宽850缩放加锐化 : planCover, kind};
}

} // namespace

Task<Share> withPlanMedia(Share share, Plan plan) {
    share.方案封面 = co_await sharedAddress(plan, plan->返回完整路径_封面()) + reencodeAsJpeg;
    share.分享封面图Path = share.方案封面;
    for (const 查看素材类型 kind : {图片, 视频, 全景图}) {
        for (int index = 0; index < plan->items(kind).size(); ++index)
            share.SeparatePicturePaths.push_back(co_await describe(plan, kind, index, share.方案封面));
    }
    co_return share;
}

} // namespace tavo
