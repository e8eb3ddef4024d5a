/*
 * Loads the visitor log once and shows its visits in a list that the search field filters. The
 * filtered visits are stored in the page, and the cells read them by row number, so the list must
 * be refilled whenever they change. Avatars arrive later, through a cache and a set of downloads
 * that rows share.
 */
#include "share/storefront_likes_page.h"

#include "data/game_manager.h"
#include "link/media_transfer.h"
#include "platform/log.h"
#include "platform/safe_path.h"
#include "share/visit_likes_page.h"

namespace tavo {

// Reads its visit from the page on each use and keeps no copy, so a tap opens whatever visit the
// row stands for at that moment.
class 点赞记录cell : public ui::Cell {
public:
    点赞记录cell(const ui::Item& parent, 小程序点赞记录页面* page)
        : Cell(parent, "我的页面/小程序/点赞记录cell", KeptAfterItsPage{}), dz点赞主页面(*page) {
        ui::Button(child("进入查看")).onClick([this] { openPage<点赞记录详情页面>(visit(), 头像.picture()); });
    }

private:
    const StorefrontVisit& visit() const { return dz点赞主页面.按照时间开始结束.at(row()); }

    void ScrollCellIndex(int) override {
        微信昵称.setText(visit().用户信息->昵称);
        手机号.setText(visit().用户信息->电话);
        点赞时间.setText(visit().time.toString("yyyy/MM/dd HH:mm"));
        点赞数量.setText(QString::number(visit().likes.size()));
        // Clears the former visitor's picture first, as the cell is reused and the new one may
        // take a while.
        头像.setPicture({});
        binding().start([this]() -> Task<> { 头像.setPicture(co_await dz点赞主页面.获取头像(visit().用户信息)); });
    }

    小程序点赞记录页面& dz点赞主页面;
    ui::Image 头像 = child("头像");
    ui::Label 微信昵称 = child("微信昵称");
    ui::Label 点赞时间 = child("点赞时间");
    ui::Label 手机号 = child("手机号");
    ui::Label 点赞数量 = child("点赞数量");
};

小程序点赞记录页面::小程序点赞记录页面() : UiBase("我的页面/小程序/小程序点赞记录") {
    滚动条.setCells<点赞记录cell>(this);
    搜索框.onChanged([this](const QString&) { 根据搜索筛选显示出列表(); });
    start(load());
}

Task<> 小程序点赞记录页面::load() {
    const auto overlay = 等待();
    try {
        log_ = co_await VisitorLog::Get点赞记录();
    } catch (const std::exception& error) {
        logError(messageOf(error));
        设备硬件调用::发送吐司("获取点赞记录失败");
    }
    // Reached after a failure too, when the log is still empty and so is the list.
    根据搜索筛选显示出列表();
}

void 小程序点赞记录页面::根据搜索筛选显示出列表() {
    按照时间开始结束 = log_.visits(搜索框.text());
    滚动条.refill(std::ssize(按照时间开始结束));
}

Task<Picture> 小程序点赞记录页面::获取头像(std::shared_ptr<小程序c端用户> visitor) {
    // The openid becomes part of a file name, so one that is not a single path segment gets a null
    // picture.
    if (!isPathSegment(visitor->openid))
        co_return {};
    const QString file = safeJoin(GameManager::Sl实例->Cfg.小程序目录, "头像信息/" + visitor->openid + ".头像");
    // Rows that ask for the same file while it is loading join one download, keyed by the file's
    // path.
    if (缓存图.获取缓存图(file).isNull())
        缓存图.添加缓存图(file, co_await downloads_.join(
                                    file, 文件网络传输::下载图片并保存(visitor->头像, file, {.bound = {256, 256}})));
    co_return 缓存图.获取缓存图(file);
}

} // namespace tavo
