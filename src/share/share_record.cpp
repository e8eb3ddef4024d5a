/*
 * Reads a log entry's stored content once and answers questions about it. Plans answer from that
 * content alone, while orders are looked up in the saved data at each call, so a deleted order
 * shows up as null at once.
 */
#include "share/share_record.h"

#include "data/game_manager.h"
#include "platform/json/json.h"
#include "shell/device.h"

namespace tavo {

ShareRecord::ShareRecord(std::shared_ptr<Tavo分享> entry) : 当前分享(std::move(entry)) {
    runLogged([this] { 当前Share = json::read<Share>(当前分享->Json); });
}

std::shared_ptr<档期信息> ShareRecord::订单() const {
    return 是订单() ? saveInfo().根据唯一码_总档期查找一个档期(当前Share.UserName) : nullptr;
}

QString ShareRecord::names() const {
    const auto order = 订单();
    if (!order)
        return {};
    const auto [first, second] = order->根据表单类型获取2个主要人名();
    return first + "&" + second;
}

bool ShareRecord::matches(const QString& text) const {
    if (!是订单())
        return 当前Share.方案名称.contains(text);
    const auto order = 订单();
    // A deleted order has two empty names here, which match only an empty search text.
    const auto [first, second] = order ? order->根据表单类型获取2个主要人名() : std::pair<QString, QString>();
    return first.contains(text) || second.contains(text);
}

int ShareRecord::素材数量() const {
    std::size_t count = 当前Share.SeparatePicturePaths.size();
    for (const auto& album : 当前Share.Combined)
        count += album.size();
    return static_cast<int>(count);
}

int ShareRecord::daysLeft(DateTime now) const {
    // The division drops part days: after 29 days and 23 hours 1 day is left, after exactly 30
    // days 0.
    return 30 - static_cast<int>((now - 当前分享->time) / std::chrono::days(1));
}

QString ShareRecord::firstPictureAddress() const {
    if (!是订单())
        return 当前Share.方案封面;
    // Albums count only when there are no separate items, and then just the first album is looked
    // at.
    const bool albumFirst = 当前Share.SeparatePicturePaths.empty() && !当前Share.Combined.empty();
    const auto& items = albumFirst ? 当前Share.Combined.front() : 当前Share.SeparatePicturePaths;
    if (items.empty())
        return {};
    // Only a picture can be shown from its own file; other kinds use their cover.
    return items.front().Type == static_cast<int>(查看素材类型::图片) ? items.front().dataPath
                                                                      : items.front().TexturePath;
}

QString ShareRecord::miniProgramPage() const {
    return (是订单() ? 设备硬件调用::小程序点赞分享路径 : 设备硬件调用::小程序单方案分享路径) + 当前分享->uuid;
}

QString ShareRecord::cardTitle() const {
    if (!是订单())
        return 当前Share.方案名称;
    return 订单() ? names() : "订单分享";
}

} // namespace tavo
