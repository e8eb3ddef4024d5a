/*
 * Lists a schedule's likes and designs in two tabs and keeps the choice as an ordered list of
 * keys. Cells load their pictures through the page's cache, and `多选回调` accepts a choice only once
 * the cell shows its picture, so chosen keys are in the cache when `执行选择` reads them. Each change
 * of the choice refreshes all cells, since their numbers and the room left may have shifted.
 */
#include "share/schedule_media_picker.h"

#include "data/game_manager.h"
#include "link/media_transfer.h"
#include "orders/design_files.h"

namespace tavo {

class 从档期里选择添加图集cell : public ui::Cell {
public:
    从档期里选择添加图集cell(const ui::Item& parent, 档期里选择添加图集页面* page, int tab)
        : Cell(parent, "分享方案/从档期里选择添加图集cell"), 总对象(*page), tab_(tab) {
        多选开关.onChanged([this](bool on) { 多选回调(on); });
    }

    void showSelection() {
        // The place is also the number shown: the third choice has index 2 and shows 3, an item
        // not chosen has -1 and shows 0.
        const qsizetype place = 总对象.选中的图片位置.indexOf(offer().path.key);
        多选开关.setOnSilently(place >= 0);
        // With the limit reached, only unchosen items are locked; a chosen one can still be
        // released.
        多选开关.setEnabled(place >= 0 || !总对象.full());
        多选开关.set("number", static_cast<int>(place) + 1);
    }

private:
    const 档期里选择添加图集页面::Offer& offer() const { return 总对象.offers_.at(tab_).at(row()); }

    void ScrollCellIndex(int) override {
        // Cleared first, or a reused cell would show the former row's picture and `多选回调` would
        // take it for loaded.
        图.setPicture({});
        图.set("kind", nameOf(offer().kind));
        图.set("panoramaName", offer().panoramaName);
        showSelection();
        binding().start([this]() -> Task<> { 图.setPicture(co_await 总对象.得到缓存图(offer())); });
    }

    void 多选回调(bool on) {
        if (图.picture().isNull())
            多选开关.setOnSilently(!on);
        else
            总对象.select(offer().path.key, on);
    }

    档期里选择添加图集页面& 总对象;
    int tab_;
    ui::Toggle 多选开关 = child("多选开关");
    ui::Image 图 = child("图");
};

档期里选择添加图集页面::档期里选择添加图集页面(const QString& scheduleCode, int 多选可用数量,
                                               std::function<void(const 素材缓存&)> picked)
    : UiBase("分享方案/从档期里选择添加图集"), 多选可用数量_(多选可用数量), picked_(std::move(picked)) {
    collectOffers(scheduleCode);
    确定.onClick([this] { 执行选择(); });
    lists_.setCells<从档期里选择添加图集cell>(this);
    lists_.refill();
    刷新当前已经选择数量();
}

void 档期里选择添加图集页面::collectOffers(const QString& scheduleCode) {
    const auto schedule = saveInfo().总档期.find(scheduleCode);
    if (!schedule)
        return;
    if (const auto visit = schedule->Get浏览记录()) {
        for (const auto& liked : visit->喜欢) {
            const MediaPath path = liked->返回完整路径_源文件();
            offers_[0].push_back({path, liked->内容类型, liked->地址位置_ == 方案信息类::地址位置::Oss官方,
                                  QFileInfo(path.key).completeBaseName()});
        }
    }
    for (const auto& design : schedule->设计图.设计内容)
        offers_[1].push_back({designFile(scheduleCode, design.路径), design.类型, false, "全景图"});
}

Task<Picture> 档期里选择添加图集页面::得到缓存图(Offer offer) {
    const auto& [url, local, key] = offer.path;
    if (local.isEmpty())
        co_return {};
    // A failed download is not stored, so the next cell to show the item tries again.
    if (!缓存图.contains(key)) {
        const QString cover = offer.kind == 查看素材类型::视频 ? videoCoverSuffix : "";
        const Picture picture =
            co_await 文件网络传输::下载图片并保存(url + cover, local + cover, {.bound = {1000, 1000}});
        if (picture.isNull())
            co_return {};
        // Two cells can be downloading the same key, as the check above comes before the wait;
        // `try_emplace` then keeps the first entry.
        缓存图.try_emplace(key, 素材缓存{key, picture, offer.kind, offer.official});
    }
    co_return 缓存图.at(key).封面图;
}

void 档期里选择添加图集页面::select(const QString& key, bool on) {
    // Removing first keeps a key from standing twice. After A, B, C, releasing A makes B number 1;
    // choosing A again puts it last.
    选中的图片位置.removeOne(key);
    if (on)
        选中的图片位置 << key;
    刷新当前已经选择数量();
}

void 档期里选择添加图集页面::刷新当前已经选择数量() {
    选择数量提示.setText(format("已选{0}/{1}", 选中的图片位置.size(), 多选可用数量_));
    确定.setEnabled(!选中的图片位置.isEmpty());
    for (int tab = 0; tab < lists_.count(); ++tab) {
        for (ui::Cell* cell : lists_.list(tab).cells())
            static_cast<从档期里选择添加图集cell*>(cell)->showSelection();
    }
}

void 档期里选择添加图集页面::执行选择() {
    for (const QString& key : std::as_const(选中的图片位置))
        picked_(缓存图.at(key));
    透明关闭();
}

} // namespace tavo
