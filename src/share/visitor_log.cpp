/*
 * Fetches the like records and their authors, and groups the flat records into visits. A record
 * with an empty 点赞 marks an entry to the storefront, any other is a like; a visit runs from an
 * entry to the visitor's last record not yet grouped. LikedItem then reads a single like's text,
 * and looks up its plan anew at each call, so that plans loaded later are found.
 */
#include "share/visitor_log.h"

#include "data/game_manager.h"
#include "link/scripts.h"
#include "platform/json/json.h"
#include "platform/number_format.h"
#include "platform/safe_path.h"
#include "platform/settings.h"

namespace tavo {
namespace {

constexpr auto requestLimit = std::chrono::seconds(15);

/// The visit that ends with `own[last]`: from the visitor's latest entry before it, if there is one.
std::span<const 点赞记录* const> visitEndingAt(const std::vector<const 点赞记录*>& own, std::size_t last) {
    // While first equals last, no entry has been found; if that remains so, the visit is the one
    // record alone. Take entry 1, like 2, entry 3, like 4, in order of time: from like 4 both
    // entries qualify, the later one wins, and the visit is 3 to 4.
    std::size_t first = last;
    for (std::size_t i = 0; i < last; ++i) {
        const bool isEarlierEntry = own[i]->点赞.isEmpty() && own[i]->id < own[last]->id;
        if (isEarlierEntry && (first == last || own[i]->点赞时间 > own[first]->点赞时间))
            first = i;
    }
    return std::span(own).subspan(first, last - first + 1);
}

} // namespace

Task<VisitorLog> VisitorLog::Get点赞记录() {
    const QString base = settings().likesBase + "/zvtavo/sr/";
    const QString account = QUrl::toPercentEncoding(GameManager::Sl实例->企业版所属账号);
    VisitorLog log;
    log.点赞总记录 = json::read<List<点赞记录>>(
        功能相关::replyText(co_await http::get(QUrl(base + "GetLikes.php" + "?btel=" + account), requestLimit)));
    if (log.点赞总记录.empty())
        co_return log;

    QStringList ids;
    for (const auto& record : log.点赞总记录)
        ids << record->openid;
    // Each visitor is asked for once: records by a, b and a send "a;b;".
    ids.removeDuplicates();
    log.对我点过赞的所有用户信息 = json::read<List<小程序c端用户>>(功能相关::replyText(
        co_await http::postForm(QUrl(base + "GetUserinfo.php"), {{"ids", ids.join(';') + ';'}}, requestLimit)));
    co_return log;
}

std::vector<StorefrontVisit> VisitorLog::visits(const QString& 搜索内容) const {
    struct Visitor {
        std::shared_ptr<小程序c端用户> details;
        std::vector<const 点赞记录*> ungrouped;
    };
    std::map<QString, Visitor> visitors;
    for (const auto& visitor : 对我点过赞的所有用户信息) {
        // An empty search text lets everyone in. Visitors dropped here are missing from the map,
        // which is how their records are passed over below.
        if (搜索内容.isEmpty() || visitor->昵称.contains(搜索内容) || visitor->电话.contains(搜索内容))
            visitors.try_emplace(visitor->openid, Visitor{visitor, {}});
    }
    for (const auto& record : 点赞总记录) {
        if (const auto found = visitors.find(record->openid); found != visitors.end())
            found->second.ungrouped.push_back(record.get());
    }

    std::vector<StorefrontVisit> result;
    // Goes from the newest record back, and a visit starts only at a visitor's last ungrouped
    // record. With records 1 to 4 as two visits, record 4 yields 3 to 4, record 3 is skipped
    // because 2 is now last, and record 2 yields 1 to 2.
    for (auto record = 点赞总记录.rbegin(); record != 点赞总记录.rend(); ++record) {
        const auto found = visitors.find((*record)->openid);
        if (found == visitors.end() || found->second.ungrouped.empty() ||
            found->second.ungrouped.back() != record->get())
            continue;
        auto& [details, ungrouped] = found->second;
        const auto records = visitEndingAt(ungrouped, ungrouped.size() - 1);
        StorefrontVisit& visit = result.emplace_back(StorefrontVisit{details, records.front()->点赞时间, {}});
        for (const 点赞记录* entry : records) {
            if (!entry->点赞.isEmpty())
                visit.likes << entry->点赞;
        }
        // Comes last, because records is a view into this very vector.
        ungrouped.resize(ungrouped.size() - records.size());
    }
    return result;
}

LikedItem::LikedItem(const QString& 点赞) {
    const QStringList parts = 点赞.split(';');
    // The joined parts make the local file name: "P7;x;3.jpg" becomes "P7-x-3.jpg". If there are
    // fewer than three parts, or the name is not a single path segment, kind stays empty and so
    // does the path.
    const QString fileName = parts.join('-');
    if (parts.size() < 3 || !isPathSegment(fileName))
        return;
    planCode = parts[0];
    点赞缓存 = safeJoinOrEmpty(GameManager::Sl实例->Cfg.小程序目录, "点赞信息/" + fileName);
    for (const auto candidate : {查看素材类型::图片, 查看素材类型::全景图, 查看素材类型::视频}) {
        if (parts[1] == nameOf(candidate))
            kind = candidate;
    }
    if (kind != 查看素材类型::图片)
        return;
    // Picture files count from 1 and the index from 0, so "3.jpg" gives 2. Zero or a name that is
    // no number makes the item unresolvable.
    if (const auto number = parseInt(QFileInfo(parts[2]).completeBaseName()); number && *number > 0)
        pictureIndex = *number - 1;
    else
        kind.reset();
}

std::shared_ptr<方案信息类> LikedItem::plan() const {
    const auto shown = kind ? saveInfo().小程序数据->findPlan(planCode) : nullptr;
    return shown ? shown->方案数据 : nullptr;
}

QString LikedItem::pictureAddress() const {
    const auto source = plan();
    const QString address = source && kind ? source->返回完整路径_源文件(*kind, pictureIndex).url : QString();
    // The suffix is added only to a real address, so that empty still means there is none.
    return kind == 查看素材类型::视频 && !address.isEmpty() ? address + videoCoverSuffix : address;
}

} // namespace tavo
