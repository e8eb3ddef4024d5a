#include "shell/plan_pictures.h"

#include "data/game_manager.h"
#include "link/media_transfer.h"
#include "platform/log.h"
#include "shell/safe_area.h"

#include <cmath>

namespace tavo {
namespace {

std::map<QString, Picture> pool;

QString planKey(const 方案信息类& plan) {
    // Every schedule's design pictures pass for a plan of the same id, and only their name tells them apart.
    const bool isDesign = plan.地址位置_ == 方案信息类::地址位置::档期设计效果图;
    return format("{0}_{1}_", isDesign ? plan.名称 : plan.diyID, plan.id);
}

QString keyOf(const 方案信息类& plan, 查看素材类型 kind, int index) {
    return format("{0}{1}_{2}", planKey(plan), nameOf(kind), index);
}

Task<Picture> downloadAndPool(std::shared_ptr<方案信息类> plan, int index) {
    const MediaPath path = plan->返回完整路径_源文件(查看素材类型::图片, index);
    const Picture picture = co_await 文件网络传输::下载图片并保存(path.url, path.local);
    if (!picture.isNull() && !方案的缓存池::方案图入池(picture, *plan, 查看素材类型::图片, index))
        logError("图片入池失败");
    co_return picture;
}

} // namespace

bool 方案的缓存池::方案图入池(const Picture& 图片, const 方案信息类& plan, 查看素材类型 类型, int 索引) {
    if (图片.isNull())
        return false;
    const bool added = pool.try_emplace(keyOf(plan, 类型, 索引), 图片).second;
    if (!added)
        logError("已经存在");
    return added;
}

Picture 方案的缓存池::方案图池提取图片(const 方案信息类& plan, 查看素材类型 类型, int 索引) {
    const auto found = pool.find(keyOf(plan, 类型, 索引));
    return found == pool.end() ? Picture() : found->second;
}

bool 方案的缓存池::方案图池删除图(const 方案信息类& plan, 查看素材类型 类型, int 索引) {
    return pool.erase(keyOf(plan, 类型, 索引)) > 0;
}

void 方案的缓存池::release(const 方案信息类& plan) {
    std::erase_if(pool, [prefix = planKey(plan)](const auto& entry) { return entry.first.startsWith(prefix); });
}

Task<Picture> 下载图片(std::shared_ptr<方案信息类> 当前展示方案, int 图片index) {
    if (!当前展示方案) {
        logError("当前展示方案=null");
        co_return {};
    }
    if (图片index < 0 || 图片index >= 当前展示方案->Get图片集().size()) {
        logError("index不正确：{0}", 图片index);
        co_return {};
    }
    if (Picture pooled = 方案的缓存池::方案图池提取图片(*当前展示方案, 查看素材类型::图片, 图片index); !pooled.isNull())
        co_return pooled;
    co_return co_await GameManager::Sl实例->后台下载任务.join(keyOf(*当前展示方案, 查看素材类型::图片, 图片index),
                                                              downloadAndPool(当前展示方案, 图片index));
}

QSize 缩小后的大小(QSizeF 展示区分辨率, QSize 图片分辨率) {
    const auto whole = [](double value) { return static_cast<int>(std::nearbyint(value)); };
    const int areaWidth = whole(安全边距适配::toPixels(展示区分辨率.width()));
    const int areaHeight = whole(安全边距适配::toPixels(展示区分辨率.height()));
    const double width = 图片分辨率.width(), height = 图片分辨率.height();
    if (width > areaWidth)
        return {areaWidth, whole(height * areaWidth / width)};
    if (height > areaHeight)
        return {whole(width * areaHeight / height), areaHeight};
    return 图片分辨率;
}

} // namespace tavo
