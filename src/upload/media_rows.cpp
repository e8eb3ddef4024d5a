/*
 * Keeps a list of picked media in step with the tiles that show them. Adding a row stamps a tile,
 * fills it and wires its remove button, which later drops the row and destroys the tile; both ways
 * the template gets the new count. Adding does not check the limit, so askForRoom has to be asked
 * first. The free functions scale a thumbnail by the picture's aspect ratio.
 */
#include "upload/media_rows.h"

#include "platform/format.h"
#include "shell/device.h"

#include <cmath>

namespace tavo {
namespace {

/// Halves go to the even neighbour.
int rounded(double length) {
    return static_cast<int>(std::lrint(length));
}

// The cast keeps the fraction: 1920 by 1080 gives about 1.78, not 1. The height must not be zero.
double aspectOf(QSize size) {
    return static_cast<double>(size.width()) / size.height();
}

} // namespace

void MediaRows::Row::setFile(const QString& file) {
    media.file = file;
    tile.setName(file);
}

void MediaRows::Row::setName(const QString& name) {
    media.name = name;
    tile.setText(name);
}

MediaRows::MediaRows(const ui::Item& area, QString noun, int limit)
    : area(area), noun_(std::move(noun)), limit_(limit) {
    area.set("limit", limit);
}

int MediaRows::askForRoom() const {
    if (count() >= limit_)
        设备硬件调用::inform("超出数量", noun_ + format("最大支持{0} 当前已超出！", limit_));
    return std::max(limit_ - count(), 0);
}

bool MediaRows::holdsFile(const QString& file) const {
    return std::ranges::any_of(rows_, [&](const Row& row) { return row.media.file == file; });
}

bool MediaRows::holdsName(const QString& name) const {
    return std::ranges::any_of(rows_, [&](const Row& row) { return row.media.name == name; });
}

std::vector<PlanDraft::Media> MediaRows::media() const {
    std::vector<PlanDraft::Media> media;
    std::ranges::transform(rows_, std::back_inserter(media), &Row::media);
    return media;
}

MediaRows::Row& MediaRows::add(const QString& file, const Picture& thumbnail) {
    // A list keeps this reference valid while other rows come and go.
    Row& row = rows_.emplace_back(area.stamp("素材"));
    row.setFile(file);
    row.setPicture(thumbnail);
    btn上传.setIndex(count());
    area.set("count", count());
    // The handler holds its own copy of the tile, because the row is gone before destroy is
    // called. It finds the row by tile, as positions shift with removals.
    ui::Button(row.tile.child("移除")).onClick([this, tile = row.tile] {
        rows_.remove_if([&](const Row& other) { return other.tile == tile; });
        tile.destroy();
        area.set("count", count());
    });
    return row;
}

// With base 300, a 3000 by 4000 picture has aspect 0.75 and gives 300 by 400.
QSize pictureThumbnailSize(QSize picture, double base) {
    if (picture.width() < picture.height())
        return {rounded(base), rounded(base / aspectOf(picture))};
    return {rounded(base * aspectOf(picture)), static_cast<int>(base)};
}

QSize panoramaThumbnailSize(QSize picture) {
    constexpr int longSide = 500;
    if (picture.height() < picture.width())
        return {longSide, rounded(longSide / aspectOf(picture))};
    return {rounded(longSide * aspectOf(picture)), longSide};
}

} // namespace tavo
