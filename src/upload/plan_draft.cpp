/*
 * Turns a composed draft into a plan record and a folder of files. recordOf fills in the name, the
 * time and the tags; writePlanFiles then copies the media and stores their item names in the
 * record. Items are joined with ";" and files are named from kind, plan name and item, so the name
 * checks refuse characters that would break either form.
 */
#include "upload/plan_draft.h"

#include "data/built_in_tags.h"
#include "data/game_manager.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/safe_path.h"
#include "upload/taxonomy.h"

#include <QFileInfo>

namespace tavo {
namespace {

constexpr int coverQuality = 90;

// The field is rebuilt from empty: values A and B give "A;B;". Empty names are skipped, as they
// would leave a bare ";".
void takeBuiltInTags(QString& field, const 标签信息& chosen) {
    field = "";
    for (const auto& value : chosen.标签内容s) {
        if (!value->显示标签_内容名.isEmpty())
            field += value->显示标签_内容名 + ';';
    }
}

/// A value may have been deleted since it was chosen, and its id will be given to another.
void takeCustomTags(TagChoices& choices, int business, const 标签信息& chosen) {
    // When the category itself is gone, this is empty and none of its values is taken.
    const auto category = taxonomy::category(business, chosen.标签ID);
    for (const auto& value : chosen.标签内容s) {
        if (category && category->根据Id找_标签内容s_对应子集(value->内容ID) && !value->显示标签_内容名.isEmpty())
            choices[chosen.标签ID].push_back(value->内容ID);
    }
}

QString fileName(查看素材类型 kind, const QString& planName, const QString& item) {
    return format("{0}_{1}_{2}", nameOf(kind), planName, item);
}

/// Gives the items, each followed by ";".
QString copyMedia(查看素材类型 kind, const std::vector<PlanDraft::Media>& media, const QString& planName,
                  const QString& folder) {
    QString items = "";
    // The position also counts files that are skipped, so when the second of three unnamed JPEGs
    // is missing, the result is "0.jpg;2.jpg;".
    for (std::size_t position = 0; position < media.size(); ++position) {
        const auto& [path, name] = media[position];
        const QFileInfo source(path);
        if (!source.isFile())
            continue;
        // A ";" in the extension would split the item in two when the list is read back.
        const QString extension = source.suffix().isEmpty() ? "" : '.' + source.suffix().remove(';').remove('?');
        const QString item = (name.isEmpty() ? QString::number(position) : name) + extension;
        copyFile(path, safeChild(folder, fileName(kind, planName, item)));
        items += item + ';';
    }
    return items;
}

} // namespace

bool isPlanName(const QString& name) {
    const auto forbidden = [](QChar c) { return c == '?' || c.category() == QChar::Other_Control; };
    return isPathSegment(name) && std::ranges::none_of(name, forbidden);
}

bool isPanoramaName(const QString& name) {
    return isPlanName(name) && !name.contains(';');
}

QString editBackupFolder() {
    return safeChild(GameManager::Sl实例->Cfg._DiyFAPath, "临时备份_修改方案专属_缓存");
}

方案信息类 recordOf(const PlanDraft& draft) {
    方案信息类 plan;
    plan.地址位置_ = 方案信息类::地址位置::本地上传Oss;
    // The id is appended to this prefix later: business 3 and id 5 make "3/5".
    plan.diyID = QString::number(draft.business) + '/';
    plan.名称 = draft.name;
    plan.创建时间 = DateTime::now();
    plan.上传完成 = false;
    for (const auto& chosen : draft.tags) {
        const BuiltInTagType* builtIn = builtInTagType(chosen->标签ID);
        // Built-in types have their own field in the record, used for the wedding business alone.
        // In another business the same tag id is looked up among that business's custom
        // categories.
        if (builtIn && draft.business == weddingBusiness)
            takeBuiltInTags(plan.*builtIn->field, *chosen);
        else
            takeCustomTags(plan.自定义标签, draft.business, *chosen);
    }
    return plan;
}

方案信息类 writePlanFiles(const PlanDraft& draft, 方案信息类 record, const QString& folder) {
    writeFile(safeChild(folder, "封面_" + draft.name + ".jpg"), encodeJpeg(draft.cover, coverQuality));
    record.图片 = copyMedia(查看素材类型::图片, draft.pictures, draft.name, folder);
    record.全景图 = copyMedia(查看素材类型::全景图, draft.panoramas, draft.name, folder);
    record.视频 = copyMedia(查看素材类型::视频, draft.videos, draft.name, folder);
    // Runs after the video items are set, because it reads them back from the record. Each video
    // gets the same frame, named after the whole video file, extension included, plus the suffix
    // that filesOf also appends.
    for (const QString& item : record.Get视频集(true)) {
        writeFile(safeChild(folder, fileName(查看素材类型::视频, draft.name, item) + videoCoverSuffix),
                  encodeJpeg(draft.videoCover, coverQuality));
    }
    return record;
}

} // namespace tavo
