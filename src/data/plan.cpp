/*
 * Holds the parts of a plan that need no network: its JSON form, its business key, its item lists
 * and the name of its media folder. The text fields are the source, and the rest is derived from
 * them. Item lists are cached in the plan, so a changed field needs a refresh before it is read
 * again.
 */
#include "data/plan.h"

#include "data/game_manager.h"
#include "platform/json/schema.h"
#include "platform/log.h"
#include "platform/number_format.h"
#include "platform/safe_path.h"

namespace tavo {

QString nameOf(查看素材类型 kind) {
    switch (kind) {
    case 查看素材类型::图片: return "图片";
    case 查看素材类型::全景图: return "全景图";
    case 查看素材类型::视频: return "视频";
    }
    return {};
}

const json::Schema& 方案信息类::schema() {
    json::Member location = TAVO_JSON_MEMBER(方案信息类, 地址位置_);
    // Reading the location also marks the plan as received. Path lookup then refuses absolute item
    // paths, which only a plan built in memory may use.
    location.read = [](json::Reader& in, void* record) {
        auto& plan = *static_cast<方案信息类*>(record);
        decode(in, plan.地址位置_);
        plan.received_ = true;
    };
    static const json::Schema members{TAVO_JSON_MEMBER(方案信息类, 上传完成).unwritten(),
                                      TAVO_JSON_MEMBERS(方案信息类, id, 名称, 图片, 视频, 全景图, 风格, 色系, 环境,
                                                        自定义标签, 创建时间, 迎宾区, 外链, PSD价格, 官隐, diyID,
                                                        小程序方案id),
                                      location};
    return members;
}

std::optional<int> 方案信息类::businessInDiyId() const {
    // "12/" becomes 12.
    return parseInt(QString(diyID).remove('/'));
}

int 方案信息类::businessKey() const {
    if (地址位置_ != 地址位置::本地上传Oss)
        return weddingBusiness;
    if (const std::optional<int> key = businessInDiyId())
        return *key;
    throw Error("diyID不正确:" + diyID);
}

QStringList 方案信息类::items(查看素材类型 kind, bool 刷新) const {
    // The order must follow `查看素材类型`, whose value is the index here and in `items_`.
    const std::array fields{&图片, &全景图, &视频};
    const auto slot = static_cast<std::size_t>(kind);
    // An empty field returns before the cache is consulted, so a cleared field never shows its
    // former items.
    if (slot >= fields.size() || fields[slot]->isEmpty())
        return {};
    if (刷新 || items_[slot].isEmpty())
        items_[slot] = fields[slot]->split(';', Qt::SkipEmptyParts);
    return items_[slot];
}

void 方案信息类::初始化1个当前ID(int 当前业务编号) {
    if (diyID.isEmpty()) {
        logError("请先设置Diy ID");
        return;
    }
    id = smallestFreeId(saveInfo().Local方案信息类[当前业务编号], &方案信息类::id);
}

QString 方案信息类::mediaFolder() const {
    // Without its "/", a `diyID` of "1" and the name "2" would stand for the folder of all of business 12.
    const bool businessIsFolder = diyID.isEmpty() || (diyID.endsWith('/') && isPathSegment(diyID.chopped(1)));
    // With `diyID` "12/" the part "12" is checked as one folder name, and the plan's name as
    // another.
    if (!businessIsFolder || !isPathSegment(名称))
        refusePath(diyID + 名称);
    return diyID + 名称;
}

} // namespace tavo
