/*
 * Turns the composed blocks into a Share, copying in storage whatever is not official material.
 * buildShare fills in the company's details and then awaits append for one block at a time; append
 * puts the content into the list for its kind and returns a record of where it went. Order thus
 * keeps the sequence across the three lists.
 */
#include "share/composition.h"

#include "data/game_manager.h"
#include "data/storefront.h"
#include "link/media_transfer.h"
#include "share/share_steps.h"

#include <cmath>

namespace tavo {
namespace {

using namespace 文件网络传输;

QString withBreaks(const QString& text) {
    return text.isEmpty() ? "" : QString(text).replace('\n', "<br/>");
}

Task<Share::PathAndDataType> sharedItem(素材缓存 item, QString caption = {}) {
    const QString data = item.官方素材 ? item.key : co_await copyForSharing(item.key);
    QString picture = data;
    if (item.素材类型 == 查看素材类型::视频) {
        if (!item.官方素材)
            co_await 复制oss文件到oss另一个目录(item.key + videoCoverSuffix, data + videoCoverSuffix);
        // A copied video has its cover copied along, so only an official one is looked up. Without
        // a cover the picture address stays that of the video itself.
        if (!item.官方素材 || co_await 判断oss是否存在(item.key + videoCoverSuffix))
            picture += videoCoverSuffix;
    }
    co_return {OssHttps目录头() + data, OssHttps目录头() + picture + 图片宽850缩放加锐化, item.素材类型, caption};
}

Task<Share::TypeRecord> append(Share* share, ComposedBlock block) {
    // The index counts within the list of the block's kind: text, picture, text gives 0, 0, 1.
    const auto last = [&](const auto& list) {
        return Share::TypeRecord{block.kind, static_cast<int>(list.size()) - 1};
    };
    if (block.kind == Share::KindEnum::文字) {
        share->Texts << withBreaks(block.text);
        co_return last(share->Texts);
    }
    if (block.kind == Share::KindEnum::单独的) {
        share->SeparatePicturePaths.push_back(co_await sharedItem(block.media.at(0), withBreaks(block.text)));
        co_return last(share->SeparatePicturePaths);
    }
    // This reference is held across the awaits below. It stays valid because buildShare starts no
    // other append meanwhile that could grow Combined.
    auto& album = share->Combined.emplace_back();
    for (const 素材缓存& item : block.media)
        album.push_back(co_await sharedItem(item));
    co_return last(share->Combined);
}

} // namespace

Task<Share> buildShare(QString title, std::vector<ComposedBlock> blocks) {
    const Config& company = GameManager::Sl实例->Cfg;
    Share share = shareFromStorefront();
    share.分享封面图Path = saveInfo().小程序数据->ads_分享图;
    share.UserName = company.公司名称;
    share.Signature = company.签名;
    share.Uesrinfo = {company.电话, company.地址};
    share.方案名称 = title;
    for (const ComposedBlock& block : blocks)
        share.Order.push_back(co_await append(&share, block));
    co_return share;
}

QSize cardSizeFor(QSize picture) {
    constexpr int side = 500;
    // The height is taken as at least 1 to avoid a division by zero. A picture of 1200 by 800 has
    // the ratio 1.5 and gives 500 by 333; a square one gives 500 by 500.
    const float ratio = static_cast<float>(picture.width()) / static_cast<float>(std::max(picture.height(), 1));
    const auto whole = [](float value) { return static_cast<int>(std::nearbyint(value)); };
    return picture.height() < picture.width() ? QSize(side, whole(side / ratio)) : QSize(whole(ratio * side), side);
}

} // namespace tavo
