/*
 * The page turns the visit's like texts into items once, and each row reads its item by row
 * number. For a picture, a row asks the page, which tries its cache, then loads the plans if there
 * are none, then fetches the file. A tap opens a viewer, which needs the item's plan to be loaded.
 */
#include "share/visit_likes_page.h"

#include "browse/open_viewer.h"
#include "browse/video_viewer.h"
#include "data/game_manager.h"
#include "link/media_transfer.h"
#include "link/scripts.h"
#include "platform/log.h"
#include "shell/plan_pictures.h"

namespace tavo {
namespace {

/// The picture and panorama viewers show the local copy, through a plan made up of just that file.
void 点击查看大图func(const LikedItem& item, int row) {
    const auto source = item.plan();
    if (!source || !item.kind)
        return;
    const 查看素材类型 kind = *item.kind;
    if (kind == 查看素材类型::视频) {
        // A video is opened by its key in storage together with the local path, so unlike the
        // pictures it needs no local file beforehand.
        openPage<视频放大预览>(source->返回完整路径_源文件(kind, 0).key, item.点赞缓存);
        return;
    }
    if (!QFile::exists(item.点赞缓存))
        return logError(kind == 查看素材类型::图片 ? "图片丢失 " : "全景图丢失 ");

    const auto plan = std::make_shared<方案信息类>();
    // Gives each row a negative id of its own: row 0 gets -99, row 1 gets -100.
    plan->id = -row - 99;
    plan->地址位置_ = 方案信息类::地址位置::绝对路径;
    plan->名称 = source->名称;
    (kind == 查看素材类型::图片 ? plan->图片 : plan->全景图) = item.点赞缓存;
    // The callback owns a share of the temporary plan, which therefore lives until the viewer
    // returns and its cached pictures are released.
    openViewer({plan, kind, 0}, Likes::none()).Add添加返回回调(appLifetime(), [plan] { 方案的缓存池::release(*plan); });
}

} // namespace

class 点赞详情cell : public ui::Cell {
public:
    点赞详情cell(const ui::Item& parent, 点赞记录详情页面* page)
        : Cell(parent, "我的页面/小程序/点赞详情cell"), dzxqym(*page) {
        ui::Button(child("点击查看大图")).onClick([this] { 点击查看大图func(当前赞(), row()); });
    }

private:
    const LikedItem& 当前赞() const { return dzxqym.now点赞记录.at(row()); }

    void ScrollCellIndex(int) override {
        // Rows are reused, so the old picture goes first; otherwise it would stand beside the new
        // item until the load ends.
        photo.setPicture({});
        const auto& kind = 当前赞().kind;
        photo.set("kind", kind ? nameOf(*kind) : "");
        binding().start([this]() -> Task<> { photo.setPicture(co_await dzxqym.获取图片(当前赞())); });
    }

    点赞记录详情页面& dzxqym;
    ui::Image photo = child("photo");
};

点赞记录详情页面::点赞记录详情页面(const StorefrontVisit& visit, const Picture& avatar)
    : UiBase("我的页面/小程序/点赞记录详情"), now点赞记录(visit.likes.begin(), visit.likes.end()) {
    ui::Image(child("头像图")).setPicture(avatar);
    ui::Label(child("微信昵称")).setText(visit.用户信息->昵称);
    ui::Label(child("微信电话")).setText(visit.用户信息->电话);
    ui::Label(child("微信时间")).setText(visit.time.toString("yyyy/MM/dd HH:mm"));
    ui::Label(child("num")).setText(QString::number(visit.likes.size()));
    滚动页.setCells<点赞详情cell>(this);
    滚动页.refill(std::ssize(now点赞记录));
}

// The item is taken by value because the coroutine goes on using it after it has suspended.
Task<Picture> 点赞记录详情页面::获取图片(LikedItem item) {
    using namespace 文件网络传输;
    // A video is shown by its cover, kept beside the local copy under the same name plus the
    // suffix.
    const QString file = item.kind == 查看素材类型::视频 ? item.点赞缓存 + videoCoverSuffix : item.点赞缓存;
    if (!item.kind || item.点赞缓存.isEmpty() || !点赞记录的图片.获取缓存图(file).isNull())
        co_return 点赞记录的图片.获取缓存图(file);
    // Rows that ask together share one request for the plans through the common empty key.
    if (saveInfo().小程序数据->小程序方案s.empty())
        co_await planRequest_.join({}, 功能相关::Get获取小程序方案());

    const QString address = item.pictureAddress();
    // A missing address is no obstacle while the local file exists.
    if (address.isEmpty() && !QFile::exists(file))
        co_return {};
    const PictureOptions options{.阿里云图片转码参数 = item.kind == 查看素材类型::全景图 ? 缩小图片的70尺寸 : "",
                                 .bound = {1000, 1000}};
    点赞记录的图片.添加缓存图(file, co_await downloads_.join(file, 下载图片并保存(address, file, options)));
    co_return 点赞记录的图片.获取缓存图(file);
}

} // namespace tavo
