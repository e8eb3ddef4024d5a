/*
 * Holds the tables of official and own plans and turns each row into a stored record and a set of
 * media. Records and storage keys both take their file names from itemName, so what a record lists
 * is what the media are stored under. Pictures are drawn from the plan's Design, while covers
 * reuse one of them. The extra plans of seedMorePlans have no drawings of their own and borrow
 * those of official plans.
 */
#include "services/demo/art/photos.h"
#include "services/demo/seeding.h"

#include <QDataStream>

namespace tavo::services::demo {
namespace {

using namespace art;
using enum Venue;
using enum Set;

// Each entry in styles, colours and surroundings ends in a semicolon, the last one too.
struct StyledPlan : Plan {
    Design design;
    const char* styles;
    const char* colours;
    const char* surroundings;
};

// clang-format off
constexpr StyledPlan officialPlans[officialPlanCount] = {
    {fullPlan,                                 {cinnabar, Hall, Pavilion},  "中式;", "红色;金色;", "室内;"},
    {psdPlan,                                  {forest, Hall, Ring},        "森系;", "绿色;白色;", "室内;"},
    {coverlessVideoPlan,                       {midnight, Night, Crescent}, "星空;梦幻;", "蓝色;", "户外;"},
    {picturesOnlyPlan,                         {meadow, Lawn, Canopy},      "简约;", "白色;绿色;", "户外;草坪;"},
    {{5, "香槟之约", 4, 1, Video::WithCover},  {champagne, Hall, Arches},   "欧式;轻奢;", "香槟色;", "室内;"},
    {{6, "落日告白", 4, 1},                    {sunset, Seaside, Ring},     "海洋;", "橙色;粉色;", "户外;海边;"},
    {{7, "青瓷如意"},                          {celadon, Hall, Fans},       "新中式;", "绿色;金色;", "室内;"},
    {{8, "紫藤花语"},                          {wisteria, Hall, Ribbons},   "梦幻;", "紫色;", "室内;"},
    {{9, "春日花园", 4, 1},                    {garden, Lawn, Ring},        "法式;田园;", "粉色;紫色;", "户外;草坪;"},
    {{10, "鎏金岁月"},                         {onyx, Hall, Arches},        "轻奢;现代;", "黑色;金色;", "室内;"},
    {{11, "初见倾心"},                         {blush, Hall, Canopy},       "韩式;", "粉色;", "室内;"},
    {{12, "海盐之夏"},                         {lagoon, Seaside, Canopy},   "海洋;简约;", "蓝色;白色;", "户外;海边;"},
    {withdrawnPlan,                            {amber, Hall, Canopy},       "复古;", "橙色;", "室内;"},
    {{14, "花好月圆"},                         {cinnabar, Hall, Fans},      "中式;", "红色;", "室内;"},
    {{15, "仲夏夜之梦"},                       {forest, Night, Canopy},     "森系;童话;", "绿色;", "户外;庭院;"},
    {{16, "勃艮第玫瑰"},                       {wine, Hall, Arches},        "复古;欧式;", "红色;", "室内;教堂;"},
    {{17, "橘子汽水", 3},                      {citrus, Lawn, Arches},      "田园;", "黄色;橙色;", "户外;草坪;"},
    {{18, "雾蓝诗篇", 3},                      {mist, Hall, Ribbons},       "简约;现代;", "蓝色;白色;", "室内;"},
    {{19, "秋日私语", 3},                      {amber, Hall, Ring},         "复古;", "橙色;", "室内;"},
    {{20, "江南烟雨", 3},                      {celadon, Night, Pavilion},  "新中式;中式;", "绿色;", "户外;庭院;"},
    {{21, "月光加冕", 3},                      {wisteria, Hall, Crescent},  "星空;童话;", "紫色;", "室内;"},
    {{22, "红绸映雪", 3},                      {cinnabar, Hall, Ribbons},   "简约;现代;", "红色;", "室内;"},
    {{23, "深海琉璃", 3},                      {midnight, Hall, Arches},    "欧式;梦幻;", "蓝色;", "室内;教堂;"},
    {{24, "晚霞与你", 3},                      {sunset, Seaside, Arches},   "法式;", "撞色;橙色;", "户外;海边;"},
    {{25, "暖阳誓言", 3, 0, Video::WithCover}, {champagne, Hall, Ring},     "韩式;简约;", "香槟色;白色;", "室内;"},
};
constexpr StyledPlan ownPlans[] = {
    {ownWeddingPlan, {garden, Lawn, Canopy}, "法式;", "粉色;", "草坪;"},
    {ownBabyPlan,    {blush, Hall, Balloons}, "", "", ""},
};
// clang-format on

bool isOfficial(const Plan& plan) {
    // An empty folder marks an official plan; the pointer must not be null.
    return *plan.folder == '\0';
}

QString fileKey(const Plan& plan, const QString& kind, const QString& ending) {
    const QString root = isOfficial(plan) ? "ZvTavO/婚礼素材方案/" : enterpriseKey("企业版/Diy/");
    // The name serves as directory and again in the file name, so plans under one root and folder
    // need different names. The cover of plan 7 ends in 青瓷如意/封面_青瓷如意.jpg.
    return format("{0}{1}{2}/{3}_{2}{4}", root, plan.folder, plan.name, kind, ending);
}

QString itemName(Media kind, int index) {
    // The patterns follow the order of Media, and files are numbered from 1: panorama 0 is
    // 全景-1.jpg.
    return format(std::array{"{0}.jpg", "全景-{0}.jpg", "{0}.mp4"}[int(kind)], index + 1);
}

QString itemList(Media kind, int count) {
    // Starts as "" so that a count of 0 gives an empty string and not a null one. A count of 2
    // gives 1.jpg;2.jpg; with the closing semicolon.
    QString list = "";
    for (int index = 0; index < count; ++index)
        list += itemName(kind, index) + ';';
    return list;
}

Json recordOf(const Seeding& seeding, const StyledPlan& plan, const QString& storefrontCode = {}) {
    const bool official = isOfficial(plan);
    // The comparison passed as the video count converts to 0 or 1. Official plans get 12 days
    // younger with each id, from 388 days for plan 1 to a floor of 50 from plan 30 on; own plans,
    // at 45 days, are newer than all of them.
    return Json::object({
        {"id", plan.id},
        {"名称", plan.name},
        {"图片", itemList(Media::Picture, plan.pictures)},
        {"视频", itemList(Media::Video, plan.video != Video::None)},
        {"全景图", itemList(Media::Panorama, plan.panoramas)},
        {"风格", plan.styles},
        {"色系", plan.colours},
        {"环境", plan.surroundings},
        {"自定义标签", official ? Json::object({}) : Json::object({{"0", Json::array({0})}})},
        {"创建时间", seeding.daysAgo(official ? std::max(400 - plan.id * 12, 50) : 45)},
        {"迎宾区", ""},
        {"外链", ""},
        {"PSD价格", plan.id == psdPlan.id ? 68 : 0},
        {"官隐", int(plan.id == withdrawnPlan.id)},
        {"diyID", plan.folder},
        {"小程序方案id", storefrontCode},
        {"地址位置_", official ? 0 : 2},
    });
}

Design designOf(const StyledPlan& plan, int variation = 0) {
    Design design = plan.design;
    // Leaves ten seeds to a plan: variation 2 of plan 7 gets 72, while a variation of 10 would run
    // into plan 8.
    design.seed = quint32(plan.id * 10 + variation);
    return design;
}

void drawMedia(Studio& studio, const StyledPlan& plan) {
    // The closures below capture the plan by value, so they do not refer back to the caller's
    // object when run.
    if (plan.video != Video::None)
        studio.store(mediaKey(plan, Media::Video), [plan] { return film(designOf(plan)); });
    // The second picture serves as the video's cover, so such a plan needs at least two.
    if (plan.video == Video::WithCover)
        studio.reuse(mediaKey(plan, Media::Picture, 1), videoCoverKey(mediaKey(plan, Media::Video)));
    for (int index = 0; index < plan.panoramas; ++index) {
        Design design = designOf(plan, index);
        design.set = index == 0 ? design.set : Fans;
        studio.draw(mediaKey(plan, Media::Panorama, index), [design] { return panorama(design); });
    }
    // The index is cast to a Shot, so a plan may have no more pictures than there are shots.
    for (int index = 0; index < plan.pictures; ++index)
        studio.draw(mediaKey(plan, Media::Picture, index), [=] { return photo(designOf(plan, index), Shot(index)); });
    studio.reuse(mediaKey(plan, Media::Picture), coverKey(plan));
}

/// A document of one flat RGB image, uncompressed.
QByteArray psdOf(const QImage& image) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The variables' types set the width of each field, and QDataStream writes big-endian by
    // default, as the format requires. The six zero bytes after the version are reserved, and
    // height comes before width.
    const quint16 version = 1, channels = 3, depth = 8, rgbMode = 3, raw = 0;
    const quint32 emptySection = 0;
    out.writeRawData("8BPS", 4);
    out << version << quint32(0) << quint16(0) << channels << image.height() << image.width() << depth << rgbMode
        << emptySection << emptySection << emptySection << raw;
    // Reads the image as one run of QRgb, so it must be in a 32-bit format; such rows have no
    // padding between them.
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()),
                           std::size_t(image.width()) * image.height());
    // Channels are stored one after another: all red, then green, then blue. An image of 480 by
    // 300 adds 432,000 bytes to the 40 already written.
    for (const int shift : {16, 8, 0}) {
        for (const QRgb pixel : pixels)
            bytes += char(pixel >> shift);
    }
    return bytes;
}

/// Gives the link to the source file.
QString drawPsd(Seeding& seeding, const StyledPlan& plan) {
    const QString key = fileKey(plan, "源文件", ".psd");
    seeding.studio.store(key, [plan] { return psdOf(photo(designOf(plan), Shot::Stage, {480, 300})); });
    seeding.studio.draw(fileKey(plan, "PSD预览图", ".jpg"),
                        [plan] { return photo(designOf(plan), Shot::Stage, {1400, 700}); });
    return seeding.bucketAddress + key + "?pwd=tavo";
}

Json category(int id, const char* name, const QStringList& values = {}) {
    std::vector<Json> entries;
    for (const QString& value : values)
        entries.push_back(Json::object({{"内容ID", int(entries.size())}, {"显示标签_内容名", value}}));
    return Json::object(
        {{"标签可见", true}, {"标签ID", id}, {"显示标签类型名", name}, {"标签内容s", Json::array(entries)}});
}

Json business(const char* name, std::vector<Json> categories) {
    return Json::object({{"业务可见", true}, {"显示业务名", name}, {"标签信息s", Json::array(std::move(categories))}});
}

} // namespace

QString coverKey(const Plan& plan) {
    return fileKey(plan, "封面", ".jpg");
}

QString mediaKey(const Plan& plan, Media kind, int index) {
    return fileKey(plan, std::array{"图片", "全景图", "视频"}[int(kind)], '_' + itemName(kind, index));
}

std::vector<Plan> shownPlans() {
    // Copies only the Plan part of each row. Removing the withdrawn plan shifts those after it, so
    // a position here does not give the id: plan 14 is at index 12.
    std::vector<Plan> plans(std::begin(officialPlans), std::end(officialPlans));
    std::erase_if(plans, [](const Plan& plan) { return plan.id == withdrawnPlan.id; });
    return plans;
}

Json storefrontCopy(const Seeding& seeding, const Plan& plan, const QString& code) {
    // There is no styling to pass on: the null pointers become null strings in the record, and
    // recordOf does not read the blank Design.
    return recordOf(seeding, {plan, {}, nullptr, nullptr, nullptr}, code);
}

void seedOfficialPlans(Seeding& seeding) {
    for (const StyledPlan& plan : officialPlans) {
        drawMedia(seeding.studio, plan);
        seeding.store.catalogue.savePlan(recordOf(seeding, plan).text(),
                                         plan.id == psdPlan.id ? drawPsd(seeding, plan) : QString());
    }
}

void seedOwnPlans(Seeding& seeding) {
    const Json weddings =
        business("婚礼的默认业务处理", {category(-9999, "风格"), category(-9998, "色系"), category(-9997, "环境"),
                                        category(0, "规模", {"小型", "中型", "大型"})});
    const Json babies = business("宝宝宴", {category(0, "主题", {"百日", "周岁", "十岁"})});
    seeding.set(Document::Businesses, Json::object({{"-1", weddings}, {"0", babies}}));
    for (const StyledPlan& plan : ownPlans) {
        const QString code = plan.folder + QString::number(plan.id);
        drawMedia(seeding.studio, plan);
        // Must come before markPlanUploaded, which marks the plan under the same code.
        seeding.store.records.createPlan(owner.phone, code, recordOf(seeding, plan).text());
        seeding.store.records.markPlanUploaded(owner.phone, code);
    }
}

void seedMorePlans(Seeding& seeding) {
    const std::vector<Plan> models = shownPlans();
    for (int id = officialPlanCount + 1; id <= largePlanCount; ++id) {
        // Goes through the id because a place among the shown plans can differ from the row. The
        // ids in officialPlans must therefore run from 1 in row order: id 37 picks models[13],
        // which is plan 15, at row index 14.
        const StyledPlan& model = officialPlans[models[id % models.size()].id - 1];
        // plan.name points into these bytes, so they must outlive each use of plan below.
        const QByteArray name = format("{0} {1}", model.name, id).toUtf8();
        StyledPlan plan = model;
        // Replaces the whole Plan part, so folder, video and panoramas fall back to Plan's
        // defaults, while design and styling stay the model's.
        static_cast<Plan&>(plan) = {id, name.constData(), 2};
        seeding.store.catalogue.savePlan(recordOf(seeding, plan).text());
        seeding.studio.reuse(coverKey(model), coverKey(plan));
        for (int index = 0; index < plan.pictures; ++index)
            seeding.studio.reuse(mediaKey(model, Media::Picture, index), mediaKey(plan, Media::Picture, index));
    }
}

} // namespace tavo::services::demo
