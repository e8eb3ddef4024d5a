// The demo enterprise: how it is seeded, and what tests can rely on finding in it.
#pragma once

#include "services/options.h"

#include <optional>

namespace tavo::services {

class Bucket;
struct Store;

/// Fills an empty store and its bucket. Apart from its dates, which lie around today, the result is always the same.
void seedDemo(Store& store, Bucket& bucket, const Options& options, const Endpoints& endpoints);

namespace demo {

// From Seed::Accounts on: the accounts, the company with its logo, the default storefront pictures, the official plans.

struct Account {
    const char* phone;
    const char* nickname;
};

inline constexpr const char* company = "花间喜事";
/// Also the material manager. The owner's phone is the enterprise's account.
inline constexpr Account owner{"12345678901", "王小明"};
inline constexpr Account administrator{"12345678902", "李芳"};
inline constexpr Account staff{"12345678903", "赵一诺"};
/// Belongs to no enterprise and has applied to none.
inline constexpr Account outsider{"12345678904", ""};

enum class Video { None, WithCover, WithoutCover };

/// Its pictures are "1.jpg", "2.jpg" …, its panoramas "全景-1.jpg" …, and its video of five seconds is "1.mp4".
struct Plan {
    int id;
    const char* name;
    int pictures = 4;
    int panoramas = 0;
    Video video = Video::None;
    /// Of an enterprise's own plan: its business's key and a slash.
    const char* folder = "";
};

/// With the ids from 1 up, the withdrawn one included.
inline constexpr int officialPlanCount = 25;
/// Has every kind of media, and the tags 中式, 红色 and 室内.
inline constexpr Plan fullPlan{1, "朱砂良缘", 5, 2, Video::WithCover};
/// The only one with a PSD. Its link, given on request, ends in "?pwd=tavo".
inline constexpr Plan psdPlan{2, "森林来信", 4, 1};
inline constexpr Plan coverlessVideoPlan{3, "星河入梦", 4, 0, Video::WithoutCover};
inline constexpr Plan picturesOnlyPlan{4, "白色序曲"};
inline constexpr Plan withdrawnPlan{13, "旧日时光", 1};

// From Seed::Demo on: everything below.

/// Tagged 法式, 粉色 and 草坪, and with the value 0 ("小型") of the wedding business's own category 0 ("规模").
inline constexpr Plan ownWeddingPlan{0, "湖畔花园实景", 4, 1, Video::WithCover, "-1/"};
/// In the business 0 ("宝宝宴"), with the value 0 ("百日") of its category 0 ("主题").
inline constexpr Plan ownBabyPlan{0, "云朵百日宴", 3, 0, Video::None, "0/"};

/// Numbered as the app stores them.
enum class Occasion { Wedding, Baby, Birthday, Party, Exhibition, Other };

/// Order 1 has the code "D00001" and the visit "V00001", which has three likes. Bills are "B00001" and up.
struct Order {
    int number;
    Occasion occasion;
    const char* firstName;
    const char* secondName;
    const char* venue;
    std::optional<int> daysAhead;
    int quote;
    int received;
    /// Also holds its visit and its bills.
    Account holder;

    QString code() const;
    QString visitCode() const;
};

/// There are more in every stage and of every type; these are the ones with a name.
inline constexpr int orderCount = 32;
// clang-format off
/// 报价确认. Its one income is the bill "B00001"; its design has two pictures, a panorama and a video; it was shared.
inline constexpr Order confirmedOrder{1, Occasion::Wedding, "陈嘉树", "林晚晴", "湖畔花园酒店", 21, 28800, 12000, owner};
/// 意向: no bills and no design.
inline constexpr Order prospectOrder {2, Occasion::Wedding, "周以安", "许知意", "云顶宴会中心", 21, 16000, 0, administrator};
/// 待执行
inline constexpr Order imminentOrder {3, Occasion::Wedding, "沈一舟", "顾南枝", "西溪悦庄", 3, 46800, 30000, staff};
/// 完成, today.
inline constexpr Order todaysOrder   {4, Occasion::Wedding, "陆景行", "苏念", "钱江国际酒店", 0, 52000, 52000, owner};
/// 未结清
inline constexpr Order unsettledOrder{5, Occasion::Wedding, "江砚", "温书瑶", "南山礼堂", -6, 36800, 26000, administrator};
/// 流失
inline constexpr Order lostOrder     {6, Occasion::Wedding, "韩子墨", "唐雨桐", "望湖宾馆", -12, 22000, 0, staff};
/// 意向, without a date or a quote.
inline constexpr Order undatedOrder  {7, Occasion::Wedding, "宋屿", "叶清禾", "", {}, 0, 0, owner};
/// 报价确认
inline constexpr Order babyOrder     {8, Occasion::Baby, "小满", "何静", "桂语山房", 9, 6800, 2000, staff};
// clang-format on

/// Visits that belong to no order, each with four likes: pictures 0 and 2, panorama 0 and the video of `fullPlan`.
inline constexpr const char* ownersLooseVisit = "W00001";
inline constexpr const char* staffsLooseVisit = "W00002";

/// One of each: 新增一个订单, 新增收入 and 新增设计图 (all of `confirmedOrder`, read by the owner), then 备注更新,
/// 新增管理员 and 公司信息更新 (unread by the owner). Staff may see the last two only.
inline constexpr int noticeCount = 6;

/// Of `fullPlan` by the owner, 2 days ago.
inline constexpr const char* planShare = "5f0c1a7e9b2d4c68a3e1d07b46f9c201";
/// Of `confirmedOrder` by the owner, 5 days ago.
inline constexpr const char* orderShare = "5f0c1a7e9b2d4c68a3e1d07b46f9c202";
/// Of `psdPlan` by the staff member, 9 days ago.
inline constexpr const char* staffShare = "5f0c1a7e9b2d4c68a3e1d07b46f9c203";
/// Of `coverlessVideoPlan` by the administrator, 40 days ago.
inline constexpr const char* expiredShare = "5f0c1a7e9b2d4c68a3e1d07b46f9c204";

/// The published storefront shows `fullPlan`, `psdPlan` and `picturesOnlyPlan` under these codes, and has three tags.
inline constexpr const char* storefrontPlans[] = {"S00001", "S00002", "S00003"};
/// The latest of five visitors, who liked picture 2, the panorama and the video of `fullPlan`. The first liked nothing.
inline constexpr Account latestVisitor{"13900000105", "晚风"};

// Seed::LargeDemo adds to the demo until there are this many.
inline constexpr int largeOrderCount = 5'000;
inline constexpr int largeBillCount = 20'000;
inline constexpr int largePlanCount = 2'000;

} // namespace demo
} // namespace tavo::services
