/*
 * Fills the demo with a storefront of wedding plans, the visitors who liked them, and share pages
 * for plans and for an order. Records are added directly, while pictures are only queued with the
 * studio, so a record may link to an object that is stored later. One table of offers feeds the
 * storefront as well as share pages, and its row numbers tie offers, plan codes and likes
 * together.
 */
#include "services/demo/art/photos.h"
#include "services/demo/seeding.h"

namespace tavo::services::demo {
namespace {

using namespace art;

constexpr const char* asJpeg = "?x-oss-process=image/auto-orient,0/quality,q_90/format,jpg";
constexpr const char* asPreview = "?x-oss-process=image/resize,w_850/auto-orient,0/quality,q_90/sharpen,1/format,jpg";

// Drawing and linking both take the key from here, so a link cannot drift from the object it
// names.
const QString logoKey = enterpriseKey("小程序/小程序logo.jpg");
const QString bannerKey = enterpriseKey("小程序/小程序背景图.jpg");
const QString cardKey = enterpriseKey("小程序/小程序分享图.jpg");

struct Offer {
    Plan plan;
    const char* venue;
    const char* description;
    int price;
    int tag;
};

// The row number matters: row 1 takes the code storefrontPlans[1], and likes and shares pick
// offers by the same number. A new or moved row needs its counterpart at the same place there, and
// a tag that exists among the tags in seedOffers.
constexpr Offer offers[] = {
    {fullPlan, "钱江国际酒店", "飞檐、宫灯与一轮满月，适合 20 至 40 桌的中式婚宴。", 36800, 0},
    {psdPlan, "南山礼堂", "墨绿丝绒衬着白色花环，把森林搬进宴会厅。", 26800, 1},
    {picturesOnlyPlan, "青山湖草坪", "白纱、绿地和午后的光，为小型仪式而作。", 19800, 2},
};

QString jpegAddress(const Seeding& seeding, const QString& key) {
    return seeding.bucketAddress + key + asJpeg;
}

void seedOffers(Seeding& seeding) {
    std::vector<Json> records;
    Json::Members positions;
    for (const Offer& offer : offers) {
        // The size before the push is the offer's row number. The second offer finds one record,
        // so it gets storefrontPlans[1] and position 1; reading the size after the push would
        // shift both.
        const QString code = storefrontPlans[records.size()];
        positions.emplace_back(code, int(records.size()));
        records.push_back(Json::object({{"名称", offer.plan.name},
                                        {"酒店", offer.venue},
                                        {"描述", offer.description},
                                        {"标签组", Json::array({offer.tag})},
                                        {"报价", offer.price},
                                        {"方案数据", storefrontCopy(seeding, offer.plan, code)},
                                        {"已同步", true}}));
        // The same record is kept twice, alone under its code and once more inside the storefront
        // document, so a change has to reach both.
        seeding.add(RecordKind::StorefrontPlan, code, records.back());
    }
    const Json tags = Json::object({{"0", "中式礼成"}, {"1", "本季人气"}, {"2", "户外仪式"}});
    seeding.set(Document::StorefrontOrder, Json::object(positions));
    seeding.set(Document::StorefrontTags, tags);
    seeding.set(Document::Storefront, Json::object({{"name", company},
                                                    {"name_同步", true},
                                                    {"tel", companyPhone},
                                                    {"tel_同步", true},
                                                    {"address", companyAddress},
                                                    {"address_同步", true},
                                                    {"introduce", companySignature},
                                                    {"introduce_同步", true},
                                                    {"ads_logo", jpegAddress(seeding, logoKey)},
                                                    {"logo_同步", true},
                                                    {"ads_bg", jpegAddress(seeding, bannerKey)},
                                                    {"bg_同步", true},
                                                    {"ads_分享图", jpegAddress(seeding, cardKey)},
                                                    {"分享图_同步", true},
                                                    {"小程序方案s", Json::array(records)},
                                                    {"总标签", tags},
                                                    {"全部同步完成", true}}));
    // Fourteen days ago lies before the oldest visit, which is 12 days ago, so nobody visits
    // before the storefront's time.
    seeding.store.records.setDocument(Document::StorefrontTime, owner.phone, seeding.daysAgo(14).toString());
}

void seedVisitors(Seeding& seeding) {
    struct Visit {
        Account visitor;
        const char* gender;
        Palette avatar;
        int daysAgo;
        QStringList likes;
    };
    // Joins the plan's code to a category and a file: liked(2, "图片;4.jpg") gives
    // storefrontPlans[2] followed by ";图片;4.jpg".
    const auto liked = [](int offer, const char* item) { return format("{0};{1}", storefrontPlans[offer], item); };
    const Visit visits[] = {
        {{"13900000101", "阿哲"}, "男", mist, 12, {}},
        {{"13900000102", "一颗柠檬"}, "女", citrus, 8, {liked(2, "图片;1.jpg"), liked(2, "图片;4.jpg")}},
        {{"13900000103", "Momo"}, "女", wisteria, 5, {liked(1, "图片;3.jpg")}},
        {{"13900000104", "山海"}, "男", forest, 3, {liked(1, "图片;1.jpg"), liked(1, "全景图;全景-1.jpg")}},
        {latestVisitor,
         "女",
         blush,
         1,
         {liked(0, "图片;2.jpg"), liked(0, "全景图;全景-1.jpg"), liked(0, "视频;1.mp4")}},
    };
    for (const Visit& visit : visits) {
        // The phone number makes the id, the avatar's key and the likes distinct, so two visitors
        // must not share one.
        const QString openid = format("visitor-{0}", visit.visitor.phone);
        const QString avatarKey = format("ZvTavO/公共/SR/访客/{0}.jpg", openid);
        // The palette is copied because painting runs on another thread, perhaps after visits has
        // gone.
        seeding.studio.draw(avatarKey, [palette = visit.avatar] { return bouquet({palette}); });
        seeding.store.visitors.add(
            {openid, visit.gender, visit.visitor.phone, seeding.bucketAddress + avatarKey, visit.visitor.nickname});
        // Spreads the times: 12 days ago starts from 200 + 12 * 23 = 476 and 1 day ago from 223.
        // The count rises before each use, so the first entry gets 477 or 224 and no two entries
        // of one visitor coincide.
        int minutes = 200 + visit.daysAgo * 23;
        // One entry goes ahead of the likes, so a visitor with none still gets an addLike call.
        for (const QString& like : QStringList("") + visit.likes)
            seeding.store.visitors.addLike(owner.phone, openid, seeding.daysAgo(visit.daysAgo, ++minutes).toQDateTime(),
                                           like);
    }
}

// Gives one item per picture in index order, with the plain address beside the resized preview; a
// plan with no pictures gives an empty list.
std::vector<Json> sharedPictures(const Seeding& seeding, const Plan& plan) {
    std::vector<Json> items;
    for (int index = 0; index < plan.pictures; ++index) {
        const QString address = seeding.bucketAddress + mediaKey(plan, Media::Picture, index);
        items.push_back(Json::object({{"dataPath", address},
                                      {"TexturePath", address + asPreview},
                                      {"Type", int(Media::Picture)},
                                      {"text", ""}}));
    }
    return items;
}

Json::Members shareHeader(const Seeding& seeding, const QString& card, const QString& name) {
    return {{"TopTexturePath", jpegAddress(seeding, bannerKey)},
            {"UesrLogoPath", jpegAddress(seeding, logoKey)},
            {"分享封面图Path", jpegAddress(seeding, card)},
            {"UserName", name},
            {"Signature", companySignature},
            {"Uesrinfo", Json::array({companyPhone, companyAddress})}};
}

Json planContent(const Seeding& seeding, const Offer& offer) {
    Json::Members content = shareHeader(seeding, coverKey(offer.plan), company);
    // The price is text here, "36800", where the storefront record holds the number 36800.
    content.insert(content.end(), {{"Texts", Json::array()},
                                   {"SeparatePicturePaths", Json::array(sharedPictures(seeding, offer.plan))},
                                   {"Combined", Json::array()},
                                   {"Order", Json::array()},
                                   {"方案名称", offer.plan.name},
                                   {"方案价格", QString::number(offer.price)},
                                   {"方案场地", offer.venue},
                                   {"方案描述", offer.description},
                                   {"方案封面", jpegAddress(seeding, coverKey(offer.plan))}});
    return Json::object(content);
}

// Only the code comes from the order; the pictures are those of picturesOnlyPlan whichever order
// is passed. They sit one array deeper than in planContent, as the single group in Combined.
Json orderContent(const Seeding& seeding, const Order& order) {
    const auto block = [](int kind) { return Json::object({{"Kind", kind}, {"index", 0}}); };
    Json::Members content = shareHeader(seeding, cardKey, order.code());
    content.insert(content.end(), {{"Texts", Json::array({"这是今天一起挑出的几张。<br/>周末把设计初稿发给你们。"})},
                                   {"SeparatePicturePaths", Json::array()},
                                   {"Combined", Json::array({Json::array(sharedPictures(seeding, picturesOnlyPlan))})},
                                   {"Order", Json::array({block(0), block(2)})}});
    return Json::object(content);
}

} // namespace

void seedDefaultPictures(Seeding& seeding) {
    seeding.studio.draw("ZvTavO/公共/SR/默认头像.png", [] { return emblem({champagne}); });
    seeding.studio.draw("ZvTavO/公共/SR/默认背景.png",
                        [] { return photo({champagne, Venue::Hall, Set::Canopy}, Shot::Aisle, {750, 370}); });
}

void seedStorefront(Seeding& seeding) {
    constexpr Design look{blush, Venue::Hall, Set::Arches};
    seeding.studio.draw(logoKey, [=] { return emblem(look); });
    seeding.studio.draw(bannerKey, [=] { return photo(look, Shot::Aisle, {750, 370}); });
    seeding.studio.draw(cardKey, [=] { return photo(look, Shot::Stage, {400, 320}); });
    seedOffers(seeding);
    seedVisitors(seeding);
}

void seedShares(Seeding& seeding) {
    // Stores the content twice under one id: as Json in the SharedContent record and as text
    // inside the Share record. The factor 53 gives shares of different ages different second
    // arguments, 477 for 9 days and 265 for 5.
    const auto add = [&](const char* id, int daysAgo, const Account& sharer, const char* kind, const Json& content) {
        seeding.add(RecordKind::SharedContent, id, content, sharer);
        seeding.add(RecordKind::Share, id,
                    Json::object({{"uuid", id},
                                  {"time", seeding.daysAgo(daysAgo, daysAgo * 53)},
                                  {"类型", kind},
                                  {"Json", content.text()},
                                  {"分享人", sharer.phone}}),
                    sharer);
    };
    // Built on the spot instead of taken from offers, so seedOffers does not list this plan. At 40
    // days it is by far the oldest share; the next is 9 days old.
    add(expiredShare, 40, administrator, "方案",
        planContent(seeding, {coverlessVideoPlan, "千岛湖度假村", "一弯月亮，满天灯火。", 42800, 2}));
    add(staffShare, 9, staff, "方案", planContent(seeding, offers[1]));
    add(orderShare, 5, owner, "点赞", orderContent(seeding, confirmedOrder));
    add(planShare, 2, owner, "方案", planContent(seeding, offers[0]));
}

} // namespace tavo::services::demo
