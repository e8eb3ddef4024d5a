// What the steps that seed the demo share.
#pragma once

#include "platform/format.h"
#include "services/demo/demo.h"
#include "services/demo/json_literal.h"
#include "services/demo/studio.h"
#include "services/store/store.h"

namespace tavo::services::demo {

inline constexpr const char* companyPhone = "0571-88001314";
inline constexpr const char* companyAddress = "杭州市西湖区满觉陇路 18 号";
inline constexpr const char* companySignature = "把每一场相聚，做成值得回看的一天";

struct Seeding {
    Store& store;
    Studio studio;
    /// The address of a key is this followed by the key.
    QString bucketAddress;
    DateTime now = DateTime::now();

    /// A time within office hours, and never later than now.
    DateTime daysAgo(int days, int minutesAfterNine = 60) const {
        return std::min(now, now.date().addDays(-days) + std::chrono::minutes(9 * 60 + minutesAfterNine % 600));
    }

    void add(RecordKind kind, const QString& code, const Json& record, const Account& holder = owner) const {
        store.records.create(kind, owner.phone, {code, record.text(), holder.phone});
    }

    void set(Document document, const Json& content) const {
        store.records.setDocument(document, owner.phone, content.text());
    }
};

/// Numbered as the app stores them.
enum class Media { Picture, Panorama, Video };

inline QString codeOf(char letter, int number) {
    return QChar(letter) + QString::number(number).rightJustified(5, '0');
}

inline QString enterpriseKey(const QString& path) {
    return format("ZvTavO/用户/{0}/{1}", owner.phone, path);
}

inline QString videoCoverKey(const QString& videoKey) {
    return videoKey + "_封面图";
}

QString coverKey(const Plan& plan);
QString mediaKey(const Plan& plan, Media kind, int index = 0);
/// The official plans that are not withdrawn.
std::vector<Plan> shownPlans();
/// An official plan as the storefront holds it.
Json storefrontCopy(const Seeding& seeding, const Plan& plan, const QString& code);

void seedOfficialPlans(Seeding& seeding);
void seedOwnPlans(Seeding& seeding);
void seedMorePlans(Seeding& seeding);
void seedOrders(Seeding& seeding, bool large);
void seedNotices(Seeding& seeding);
void seedDefaultPictures(Seeding& seeding);
void seedStorefront(Seeding& seeding);
void seedShares(Seeding& seeding);

} // namespace tavo::services::demo
