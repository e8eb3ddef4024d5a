// How pictures, panoramas and the video get onto the upload page.

#include "data/game_manager.h"
#include "platform/native.h"
#include "platform/safe_path.h"
#include "platform/worker.h"
#include "shell/menus.h"
#include "shell/safe_area.h"
#include "upload/name_popup.h"
#include "upload/upload_page.h"
#include "upload/video_cover_picker.h"

#include <QFileInfo>

namespace tavo {
namespace {

constexpr double tileSide = 77;

/// Null when the file is no picture. The full picture never leaves the worker.
Task<Picture> loadThumbnail(QString path, std::function<QSize(QSize)> sizeFor) {
    // `sizeFor` is not asked about a null picture, so it can count on the size of one that was
    // read.
    return onWorker([path = std::move(path), sizeFor = std::move(sizeFor)] {
        const Picture picture = readPicture(path);
        return picture.isNull() ? picture : resized(picture, sizeFor(picture.size()));
    });
}

QString defaultPanoramaName(const MediaRows& rows) {
    // The count only gives a first guess, as rows can be renamed or removed. With two rows named
    // 全景-1 and 全景-3 the search starts at 3, finds it taken and returns 全景-4.
    for (int number = rows.count() + 1;; ++number) {
        if (const QString name = format("全景-{0}", number); !rows.holdsName(name))
            return name;
    }
}

} // namespace

// `rows` is held by reference until the picker has answered and the files are loaded, so it must
// be a member of the page. Files load one after another and `holdsFile` is asked just before each,
// so a path that already has a row is passed over without a message.
void 方案上传页面::pickPictures(const MediaRows& rows, const QString& waitText, AddRow addRow) {
    const auto addAll = [this, &rows, waitText, addRow](const QStringList& paths) {
        start([=, this, &rows]() -> Task<> {
            const auto overlay = 等待(waitText);
            for (const QString& path : paths) {
                if (!rows.holdsFile(path) && !co_await (this->*addRow)(path, {}))
                    设备硬件调用::发送吐司("图片无法读取：" + QFileInfo(path).fileName());
            }
        });
    };
    if (const int room = rows.askForRoom())
        设备硬件调用::打开图片选择(lifetime(), room, addAll);
}

Task<bool> 方案上传页面::从地址加载到上传图片UI(QString path, QString) {
    const double base = 安全边距适配::toPixels(tileSide);
    const Picture thumbnail =
        co_await loadThumbnail(path, [base](QSize size) { return pictureThumbnailSize(size, base); });
    if (thumbnail.isNull())
        co_return false;
    // The crop starts from the file itself, not from the thumbnail, which is reduced to fit the
    // tile.
    图片上传页面.add(path, thumbnail).tile.onClick([this, path] { start(cropCoverFrom(path)); });
    co_return true;
}

Task<bool> 方案上传页面::从地址加载到上传全景ui(QString path, QString name) {
    const Picture thumbnail = co_await loadThumbnail(path, panoramaThumbnailSize);
    if (thumbnail.isNull())
        co_return false;
    // Tested after the wait, so that a name which another row took during the loading counts as
    // taken.
    if (!isPanoramaName(name) || 全景上传页面.holdsName(name))
        name = defaultPanoramaName(全景上传页面);
    Row& row = 全景上传页面.add(path, thumbnail);
    row.setName(name);
    // The row is captured by reference, so it must keep its address while other rows are added.
    row.tile.onClick([this, &row] { renamePanorama(row); });
    co_return true;
}

void 方案上传页面::renamePanorama(Row& row) {
    const auto rename = [this, &row](const QString& name) {
        if (!isPanoramaName(name))
            设备硬件调用::inform("设置名称错误", "全景名称不能是 . 或 ..，也不能包含 / \\ ? ; 或控制字符");
        else if (全景上传页面.holdsName(name))
            设备硬件调用::inform("设置名称错误", "已经有《" + name + "》不能重复");
        else
            row.setName(name);
    };
    ui::create<标签信息修改与创建全屏弹窗>(lifetime(), "设置全景图名称", row.media.name, rename, "设置全景图名称");
}

void 方案上传页面::Add上传视频素材() {
    const int room = 视频上传页面.askForRoom();
    if (room == 0 || !native::host().isAndroid()) // No picker would answer, and the overlay would stay.
        return;
    // Held by the page because the wait spans several callbacks. It ends when nothing is chosen,
    // when the picker calls its second callback, or when the cover page has loaded or is left.
    videoWait_ = 等待("载入视频...");
    设备硬件调用::打开视频选择(
        lifetime(), room,
        [this](const QStringList& paths) { paths.isEmpty() ? videoWait_.reset() : takeVideo(paths.first()); },
        [this] { videoWait_.reset(); });
}

void 方案上传页面::takeVideo(const QString& path) {
    const auto chosen = [this, path](const Picture& frame, double position, QSize size) {
        当前视频封面帧数 = position;
        // The capture runs `addVideoRow` at once, so the row appears with the original file and is
        // switched to the smaller one when compression ends.
        start([=, &row = addVideoRow(path, frame)]() -> Task<> {
            // `completeBaseName` drops only the last suffix: "a.b.mov" becomes "a.b-压缩.mp4".
            const QString smaller =
                safeChild(GameManager::Sl实例->Cfg.临时缓存, QFileInfo(path).completeBaseName() + "-压缩.mp4");
            row.setFile(co_await 设备硬件调用::压缩视频(path, smaller, size.width(), size.height()));
        });
    };
    const auto endWait = [this] { videoWait_.reset(); };
    // `endWait` is handed over twice, for the end of loading and for the return from the page.
    // Resetting an empty pointer does nothing, so both may run.
    openPage<视频封面图选择页面>(path, guard(chosen), 当前视频封面帧数, guard(endWait))
        .Add添加返回回调(lifetime(), endWait);
}

MediaRows::Row& 方案上传页面::addVideoRow(const QString& path, const Picture& frame) {
    视频封面 = frame;
    Row& row = 视频上传页面.add(path, frame);
    row.tile.onClick([this, &row, path] { openVideoMenu(row, path); });
    return row;
}

void 方案上传页面::openVideoMenu(Row& row, const QString& path) {
    // A new cover changes the picture and the position only. The frame size is ignored, since
    // nothing is compressed again here.
    const auto chosen = guard([this, &row](const Picture& frame, double position, QSize) {
        当前视频封面帧数 = position;
        视频封面 = frame;
        row.setPicture(frame);
    });
    ui::create<底边栏菜单>(lifetime(), MenuEntries{{"设为方案封面", [this] { 设置方案封面(视频封面); }},
                                                   {"重置视频封面", [=, this] {
                                                        openPage<视频封面图选择页面>(path, chosen, 当前视频封面帧数);
                                                    }}});
}

} // namespace tavo
