/*
 * Shows a schedule's design items in three tabs and lets the owner add, delete and set the
 * progress. The page keeps the schedule's code rather than the record, and looks the record up
 * before each change. `设置临时方案` turns the record into two parallel views, the cells' items and a
 * temporary plan for the viewer, so it runs after every change to the items. Uploads go on
 * independently of the page and come back through `showItems`.
 */
#include "orders/design_pictures_page.h"

#include "browse/media_tile.h"
#include "browse/open_viewer.h"
#include "data/game_manager.h"
#include "link/media_transfer.h"
#include "link/notices.h"
#include "orders/design_upload.h"
#include "orders/schedule_access.h"
#include "platform/log.h"
#include "platform/safe_path.h"
#include "share/content_share_page.h"
#include "shell/menus.h"
#include "shell/plan_pictures.h"
#include "shell/safe_area.h"
#include "upload/video_cover_picker.h"

#include <QFileInfo>

namespace tavo {
namespace {

using Media = 查看素材类型;
using Progress = 设计图集::进度;

// The largest number of items of one kind, and the message for reaching it, where {0} takes that
// number.
struct Limit {
    int count;
    const char* reached;
};

Limit limitOf(Media kind) {
    if (kind == Media::图片)
        return {Config::图片最大上传数量, "图片已达到最大数量({0}张)"};
    if (kind == Media::全景图)
        return {Config::全景最大上传数量, "全景已达到最大数量({0}张)"};
    return {Config::视频最大上传数量, "视频已达到最大数量({0}个)"};
}

} // namespace

// One tile of a tab. It keeps its own copy of the item, so its buttons act on what it shows even
// after the page has rebuilt its lists.
class 设计效果图::设计图Cell : public MediaTile {
public:
    设计图Cell(const ui::Item& parent, 设计效果图* page, int tab) : MediaTile(parent), sjxgt(*page), tab_(tab) {
        自身btn.onClick([this] { sjxgt.view(item_); });
        删除BTN.onClick([this] {
            // The item is captured by value, because the tile may show another one by the time the
            // dialog is answered.
            设备硬件调用::确认弹窗_双("删除设计图", "删除设计图后不可找回，确认删除吗？", "删除", "取消",
                                      sjxgt.guard([&page = sjxgt, item = item_] { page.删除该设计图(item); }));
        });
    }

private:
    void ScrollCellIndex(int idx) override {
        item_ = sjxgt.items_.at(tab_).at(idx);
        reset(item_.类型, "全景图" + QFileInfo(item_.路径).completeBaseName());
        删除BTN.setVisible(sjxgt.owned_);
        // An item whose path is refused still gets its tile, but no thumbnail is loaded for it.
        if (const MediaPath file = designThumbnailFile(sjxgt.code_, item_); !file.local.isEmpty())
            binding().start(开始创建缩略图(file));
    }

    Task<> 开始创建缩略图(MediaPath file) {
        // The cache is keyed by the local file name, so a hit needs neither a download nor a check
        // against storage.
        Picture picture = sjxgt.UI缩略图缓存.获取缓存图(file.local);
        if (picture.isNull()) {
            // An id is used again after a deletion, so the copy on this device may be that of another picture.
            const auto side = static_cast<int>(安全边距适配::toPixels(400));
            picture = co_await 文件网络传输::下载图片并保存(file.url, file.local,
                                                            {.强制检测本地和云的crc64 = true, .bound = {side, side}});
            sjxgt.UI缩略图缓存.添加缓存图(file.local, picture);
        }
        缩略图.setPicture(picture);
    }

    设计效果图& sjxgt;
    int tab_;
    DesignItem item_;
};

设计效果图::设计效果图(const 档期信息& d) : UiBase("档期详情/设计效果图"), code_(d.code()) {
    tabs_.setCells<设计图Cell>(this);
    UPBtn.onClick([this] { 上传设计图(); });
    分享.onClick([this] { share(); });
    for (const auto& [toggle, progress] : {std::pair(无需设计T, Progress::未开始), std::pair(设计中T, Progress::设计中),
                                           std::pair(设计完成T, Progress::已完成)}) {
        // Switching one toggle on may switch another off, and only the one that goes on stands for
        // a choice.
        toggle.onChanged([this, progress](bool on) {
            if (on)
                修改设计进度(progress);
        });
    }
    初始化(d);
}

void 设计效果图::socket同步信息刷新页面(企业版刷新分类 分类) {
    if (分类 != 企业版刷新分类::档期数据同步)
        return;
    if (const auto schedule = requireSchedule(code_))
        初始化(*schedule);
}

// Also runs again after a sync. The thumbnails are dropped first, because a path may by then
// belong to another picture.
void 设计效果图::初始化(const 档期信息& d) {
    UI缩略图缓存.清空释放();
    owned_ = ownsSchedule(d);
    UPBtn.setVisible(owned_);
    设计CG.setEnabled(owned_);
    // Set silently, as `onChanged` would save the progress again and send the administrators a
    // notice merely for showing it.
    const Progress progress = d.设计图.设计图进度();
    (progress == Progress::未开始 ? 无需设计T : progress == Progress::设计中 ? 设计中T : 设计完成T).setOnSilently(true);
    设置临时方案(d);
    tabs_.select(0, true);
}

// Builds a new plan each time instead of changing the old one, so a viewer that is still open
// keeps the list it was opened with.
void 设计效果图::设置临时方案(const 档期信息& d) {
    const auto plan = 临时生成的方案信息类 = std::make_shared<方案信息类>();
    plan->id = -99;
    plan->名称 = code_;
    plan->地址位置_ = 方案信息类::地址位置::档期设计效果图;
    // In the order of the tabs, since the kind's number indexes both this array and `items_`.
    const std::array fields{&plan->图片, &plan->全景图, &plan->视频};

    items_ = {};
    for (const DesignItem& item : d.设计图.设计内容) {
        // As an unsigned number a negative kind becomes huge, so the one comparison below skips
        // unknown kinds at either end.
        const auto tab = static_cast<std::size_t>(item.类型);
        if (tab >= items_.size())
            continue;
        items_[tab].push_back(item);
        // Two pictures give "K7/1.jpg;K7/2.jpg;". A refused path is left out, so its tile exists
        // but `view` finds no index for it and opens nothing.
        if (!designFile(code_, item.路径).local.isEmpty())
            *fields[tab] += item.路径 + ';';
    }
    tabs_.refill();
}

// Runs after an upload. Unlike `初始化` it keeps the cached thumbnails and the progress toggles, and
// it opens the tab of the uploaded kind.
void 设计效果图::showItems(Media kind) {
    if (const auto schedule = saveInfo().总档期.find(code_)) {
        设置临时方案(*schedule);
        tabs_.select(static_cast<int>(kind), true);
    }
}

void 设计效果图::view(const DesignItem& item) {
    // The local pointer keeps this very plan alive for the viewer and its return callback, even if
    // the page replaces its own plan or closes first.
    const auto plan = 临时生成的方案信息类;
    if (const auto index = static_cast<int>(plan->items(item.类型).indexOf(item.路径)); index >= 0) {
        openViewer({plan, item.类型, index}, Likes::none()).Add添加返回回调(appLifetime(), [plan] {
            方案的缓存池::release(*plan);
        });
    }
}

void 设计效果图::share() {
    if (const auto schedule = requireSchedule(code_))
        openPage<档期内容分享页面>(*schedule);
}

void 设计效果图::修改设计进度(Progress progress) {
    // Ownership is checked again on the current record, as it may have changed since the toggles
    // were enabled.
    const auto schedule = requireSchedule(code_, ownsSchedule);
    if (!schedule)
        return;
    schedule->设计图.设计图进度(progress);
    // Going back to not started is saved like the others, but sends no notice.
    if (progress != Progress::未开始) {
        const bool begun = progress == Progress::设计中;
        企业版Socket通知内容::toAdmins(通知::aboutOrder(*schedule, begun ? "新增设计图" : "设计图定稿",
                                                        begun ? "新增设计图" : "设计图制作完成",
                                                        订单类跳转细分::订单设计图))
            .send();
    }
    schedule->saveAndAnnounce();
}

// The item must not refer into the schedule's own list, because it is still read after the erase.
// The dialog's callback passes its own copy.
void 设计效果图::删除该设计图(const DesignItem& item) {
    const auto schedule = requireSchedule(code_, ownsSchedule);
    if (!schedule)
        return;
    auto& items = schedule->设计图.设计内容;
    // Looked up by kind and path, since positions may have shifted while the dialog was open.
    const auto found = std::ranges::find_if(
        items, [&](const DesignItem& held) { return held.类型 == item.类型 && held.路径 == item.路径; });
    if (found == items.end())
        return logError("没找到该内容\n{0}{1}", item.路径, nameOf(item.类型));
    items.erase(found);
    removeDesignFile(code_, item);
    UI缩略图缓存.尝试删除某个缓存图(designThumbnailFile(code_, item).local);
    设置临时方案(*schedule);
    schedule->saveAndAnnounce();
}

void 设计效果图::上传设计图() {
    const MenuEntries entries{{"上传图片", [this] { 开始上传(Media::图片); }},
                              {"上传视频", [this] { 开始上传(Media::视频); }},
                              {"上传全景图", [this] { 开始上传(Media::全景图); }}};
    ui::create<底边栏菜单>(lifetime(), entries);
}

void 设计效果图::开始上传(Media 上传类型) {
    const auto schedule = requireSchedule(code_, ownsSchedule);
    if (!schedule)
        return;
    const Limit limit = limitOf(上传类型);
    // Counted per kind: with a limit of 9 and 7 pictures held, the picker allows 2 more, whatever
    // the number of videos.
    const int free =
        limit.count - static_cast<int>(std::ranges::count(schedule->设计图.设计内容, 上传类型, &DesignItem::类型));
    if (free <= 0)
        设备硬件调用::inform("达到上限", format(limit.reached, limit.count));
    else if (上传类型 == Media::视频)
        pickVideo(free);
    else
        设备硬件调用::打开图片选择(lifetime(), free,
                                   [this, 上传类型](const QStringList& paths) { 选择媒体结束后执行(上传类型, paths); });
}

// The overlay stays until `loaded` runs, which both the picker and each cover page receive. It may
// run several times, as resetting an empty pointer does nothing. Every picked video gets a cover
// page of its own.
void 设计效果图::pickVideo(int free) {
    loadingVideo_ = 等待("载入视频...");
    const Action loaded = guard([this] { loadingVideo_.reset(); });
    const auto pickCovers = [this, loaded](const QStringList& paths) {
        for (const QString& path : paths) {
            const auto chosen = [this, path](const Picture& cover, double, QSize size) {
                start(uploadVideo(path, cover, size));
            };
            openPage<视频封面图选择页面>(path, guard(chosen), 0, loaded);
        }
    };
    设备硬件调用::打开视频选择(lifetime(), free, pickCovers, loaded);
}

// Takes its arguments by value, because it suspends while compressing and the callback that
// started it is gone by then. "clip.mov" becomes "clip-压缩.mp4" in the temporary folder.
Task<> 设计效果图::uploadVideo(QString path, Picture cover, QSize size) {
    const QString smaller =
        safeChild(GameManager::Sl实例->Cfg.临时缓存, QFileInfo(path).completeBaseName() + "-压缩.mp4");
    选择媒体结束后执行(Media::视频, {co_await 设备硬件调用::压缩视频(path, smaller, size.width(), size.height())},
                       cover);
}

void 设计效果图::选择媒体结束后执行(Media kind, const QStringList& paths, const Picture& cover) {
    // Only the refresh at the end is tied to the page.
    uploadDesign({code_, kind, paths, cover}, guard([this, kind] { showItems(kind); }));
}

} // namespace tavo
