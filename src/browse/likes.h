// Liking a plan's media: the visit that keeps the likes, and the heart through which every cell and viewer gives them.
#pragma once

#include "data/plan.h"
#include "platform/event.h"
#include "toolkit/controls.h"

namespace tavo {

struct 浏览记录;

/// One picture, panorama or video of a plan.
struct PlanItem {
    std::shared_ptr<方案信息类> plan;
    查看素材类型 kind = 查看素材类型::图片;
    int index = 0;
};

/// Where likes are read and stored. Whoever opens a viewer chooses; the viewer need not know.
class Likes {
public:
    /// The visit in progress, which the first like begins. Nothing is stored in preview mode.
    static Likes ofCurrentVisit() { return {true, std::nullopt}; }
    /// That visit, which only its owner may change.
    static Likes ofVisit(const 浏览记录& visit);
    static Likes none() { return {false, std::nullopt}; }

    /// The same, but it stores without an account too.
    Likes alsoInPreviewMode() const;

    bool 允许点赞() const { return allowed_; }
    bool has(const PlanItem& item) const;
    /// Saves the visit if this changes it.
    void set(const PlanItem& item, bool liked) const;

private:
    Likes(bool allowed, std::optional<QString> visitCode) : allowed_(allowed), visitCode_(std::move(visitCode)) {}

    /// Looked up each time, since live sync replaces and removes records.
    std::shared_ptr<浏览记录> visit() const;

    bool allowed_;
    bool inPreviewMode_ = false;
    std::optional<QString> visitCode_;
};

/// Stands behind a template's `HeartToggle`, which it hides where likes are not allowed.
class LikeToggle {
public:
    /// Hearts fly within `stage`. The toggle's own starts at its centre, or at the point of it that `heartPlace` gives.
    LikeToggle(const ui::Toggle& toggle, ui::Item stage, Likes likes, std::function<QPointF()> heartPlace = {});
    LikeToggle(const LikeToggle&) = delete;

    /// Raised after the user has given or taken back a like.
    Event<bool> changed;

    bool 允许点赞() const { return likes_.允许点赞(); }

    /// From now on the toggle stands for this item.
    void show(PlanItem item);

    /// What a double tap does: a heart at this point of the canvas, a vibration and, where allowed, the like.
    void likeAt(QPointF point);

private:
    void onToggled(bool on);
    void store(bool liked);

    ui::Toggle toggle_;
    ui::Item stage_;
    Likes likes_;
    std::function<QPointF()> heartPlace_;
    PlanItem item_;
};

/// How many likes the visit in progress has.
qsizetype currentLikeCount();

} // namespace tavo
