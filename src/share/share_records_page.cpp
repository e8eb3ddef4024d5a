/*
 * Fetches the shares from the server, keeps them newest first in the save data, and spreads them
 * over three tabs that a search can narrow. The records are wrapped once, after the fetch, and the
 * rows of the tabs are plain pointers into that vector, so it must not grow or be replaced while
 * rows point into it. Typing and switching the search on or off rebuild the rows through the same
 * filter.
 */
#include "share/share_records_page.h"

#include "data/game_manager.h"
#include "link/media_transfer.h"
#include "link/scripts.h"
#include "platform/error.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "share/share_record_cell.h"
#include "share/share_steps.h"

namespace tavo {

查看分享记录页面::查看分享记录页面() : UiBase("分享方案/查看分享记录") {
    lists_.setCells<分享记录cell>(this);
    ui::Button(child("进入搜索")).onClick([this] { setSearching(true); });
    start(fetch());
}

void 查看分享记录页面::makeSearchBar() {
    const ui::Item bar = child("搜索栏").stamp();
    搜索框 = bar.child("搜索框");
    搜索框.onChanged([this](const QString&) { 搜索筛选func(); });
    ui::Button(bar.child("退出搜索")).onClick([this] { setSearching(false); });
}

Task<> 查看分享记录页面::fetch() {
    const auto 加载中 = 等待("正在获取分享记录...");
    const GameManager& game = *GameManager::Sl实例;
    try {
        const QString reply =
            co_await 功能相关::访问Php("Zvtavo/QiYe/Save/SmallRoutine/Get_FenXiang.php",
                                       {{"企业tel", game.企业版所属账号},
                                        {"人员tel", game.用户账号()},
                                        {"管理员", game.企业内权限 == 企业内权限::员工 ? "False" : "True"}});
        // An empty reply, like a failed request, leaves the list from an earlier fetch in place,
        // and that list is then sorted and shown.
        if (!reply.isEmpty())
            saveInfo().分享记录 = json::read<List<Tavo分享>>(reply);
    } catch (const std::exception& error) {
        logError(messageOf(error));
        设备硬件调用::发送吐司("获取分享记录失败");
    }
    std::ranges::stable_sort(saveInfo().分享记录, std::greater(), &Tavo分享::time);
    我的全部分享.reserve(saveInfo().分享记录.size());
    for (const auto& entry : saveInfo().分享记录)
        我的全部分享.emplace_back(entry);
    搜索筛选func();
}

void 查看分享记录页面::setSearching(bool searching) {
    if (searching && !搜索框)
        makeSearchBar();
    启用了搜索 = searching;
    root().set("searching", searching);
    searching ? 搜索框.focus() : ui::Window::instance().dropFocus();
    搜索筛选func();
}

void 查看分享记录页面::搜索筛选func() {
    const QString text = 搜索框.text();
    rows_ = {};
    for (const ShareRecord& record : 我的全部分享) {
        // During a search an empty text matches nothing, so the lists stay empty until something
        // is typed.
        if (启用了搜索 && (text.isEmpty() || !record.matches(text)))
            continue;
        rows_[全部].push_back(&record);
        // A "点赞" record lands in tabs 0 and 2, any other in tabs 0 and 1.
        rows_[record.当前分享->类型 == "点赞" ? 订单分享 : 方案分享].push_back(&record);
    }
    lists_.refill();
}

// Takes the record by value, because the coroutine can still be suspended after the caller's
// reference has gone.
Task<Picture> 查看分享记录页面::获取首图或封面图(ShareRecord record) {
    using namespace 文件网络传输;
    const QString key = record.当前分享->类型 + record.当前分享->uuid;
    const QString address = record.firstPictureAddress(), folder = record.当前分享->uuid文件夹路径();
    // Without a folder there is nowhere to save a download, so the cache's answer is final, even
    // for an order.
    if (!缓存图池.获取缓存图(key).isNull() || folder.isEmpty())
        co_return 缓存图池.获取缓存图(key);
    if (!address.isEmpty()) {
        缓存图池.添加缓存图(key,
                            co_await 下载图片并保存(address, folder + "/首图.jpg",
                                                    {.阿里云图片转码参数 = 阿里云自动剧中填充获取缩略图(400, 320)}));
    } else if (record.是订单()) {
        缓存图池.添加缓存图(key, co_await shareCover());
    }
    co_return 缓存图池.获取缓存图(key);
}

} // namespace tavo
