/*
 * Connects a heart toggle to the visit record that stores its likes. `LikeToggle` turns a switch
 * or a double tap into a vibration, a store through `Likes` and the `changed` event, while `Likes`
 * finds the record anew for each read and write and syncs it after a change.
 */
#include "browse/likes.h"

#include "browse/like_heart.h"
#include "data/game_manager.h"
#include "shell/device.h"

namespace tavo {
namespace {

constexpr int vibrationMilliseconds = 100;

} // namespace

Likes Likes::ofVisit(const 浏览记录& visit) {
    return {visit.归属账号 == GameManager::Sl实例->用户账号(), visit.code()};
}

Likes Likes::alsoInPreviewMode() const {
    Likes likes = *this;
    likes.inPreviewMode_ = true;
    return likes;
}

std::shared_ptr<浏览记录> Likes::visit() const {
    return visitCode_ ? saveInfo().总浏览记录.find(*visitCode_) : GameManager::Sl实例->currentVisit();
}

bool Likes::has(const PlanItem& item) const {
    const auto record = visit();
    return record && item.plan && record->判断Like红心是否存在(*item.plan, item.kind, item.index);
}

// An unchanged state returns early, so double-tapping an already liked item neither adds it twice
// nor syncs again.
void Likes::set(const PlanItem& item, bool liked) const {
    if (!allowed_ || !item.plan || (GameManager::预览模式() && !inPreviewMode_) || has(item) == liked)
        return;
    // Reading uses `currentVisit`, which may give null; storing without a code goes through
    // `Get_浏览记录` instead, so that merely showing a heart starts no visit.
    const auto record = visitCode_ ? visit() : GameManager::Sl实例->Get_浏览记录();
    if (!record)
        return;
    if (liked)
        record->添加喜欢(*item.plan, item.kind, item.index);
    else
        record->取消喜欢(*item.plan, item.kind, item.index);
    record->浏览记录php数据库同步();
}

LikeToggle::LikeToggle(const ui::Toggle& toggle, ui::Item stage, Likes likes, std::function<QPointF()> heartPlace)
    : toggle_(toggle), stage_(std::move(stage)), likes_(std::move(likes)), heartPlace_(std::move(heartPlace)) {
    toggle_.setVisible(允许点赞());
    toggle_.onChanged([this](bool on) { onToggled(on); });
}

void LikeToggle::show(PlanItem item) {
    item_ = std::move(item);
    toggle_.setOnSilently(likes_.has(item_));
}

// The toggle is switched silently because `onToggled` would otherwise add a second heart and store
// once more.
void LikeToggle::likeAt(QPointF point) {
    ui::create<心_点赞动画>(stage_).初始化(point);
    toggle_.setOnSilently(true);
    store(true);
}

void LikeToggle::onToggled(bool on) {
    if (on) {
        const QPointF centre(stage_.width() / 2, stage_.height() / 2);
        ui::create<心_点赞动画>(stage_).初始化_UI坐标(heartPlace_ ? heartPlace_() : centre);
    }
    store(on);
}

void LikeToggle::store(bool liked) {
    设备硬件调用::触发震动(vibrationMilliseconds);
    if (!允许点赞())
        return;
    likes_.set(item_, liked);
    changed(liked);
}

qsizetype currentLikeCount() {
    const auto visit = GameManager::Sl实例->currentVisit();
    return visit ? std::ssize(visit->喜欢) : 0;
}

} // namespace tavo
