// The upload page's tiles of one kind of media, followed by the button that adds more.
#pragma once

#include "toolkit/controls.h"
#include "upload/plan_draft.h"

#include <list>

namespace tavo {

/// Stands behind a template's `MediaTiles`.
class MediaRows {
public:
    struct Row {
        ui::Button tile;
        PlanDraft::Media media;

        void setFile(const QString& file);
        void setName(const QString& name);
        void setPicture(const Picture& picture) const { ui::Image(tile.child("图片")).setPicture(picture); }
    };

    /// `noun` names the kind to the user.
    MediaRows(const ui::Item& area, QString noun, int limit);
    MediaRows(const MediaRows&) = delete;

    const ui::Item area;
    const ui::Button btn上传 = area.child("btn上传");

    int count() const { return static_cast<int>(rows_.size()); }
    /// How many more may be picked. When that is none, the user is told so.
    int askForRoom() const;

    bool holdsFile(const QString& file) const;
    bool holdsName(const QString& name) const;
    std::vector<PlanDraft::Media> media() const;

    /// The row lasts until the user removes it.
    Row& add(const QString& file, const Picture& thumbnail);

private:
    QString noun_;
    int limit_;
    std::list<Row> rows_;
};

/// A picture's short side is `base` pixels.
QSize pictureThumbnailSize(QSize picture, double base);
/// A panorama's long side is 500 pixels.
QSize panoramaThumbnailSize(QSize picture);

} // namespace tavo
