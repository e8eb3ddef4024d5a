/*
 * Manages the blocks of a share for one schedule, from adding and ordering them to sending the
 * card. blocks_ holds the order on the page and added_ the order of creation; both point to the
 * same blocks and must change together. After each change the arrows and the share button are
 * brought up to date. Sharing works on a snapshot of the contents, and once it succeeds the
 * follow-up steps run under the app's lifetime while the page closes.
 */
#include "share/content_share_page.h"

#include "data/game_manager.h"
#include "platform/await.h"
#include "platform/log.h"
#include "share/content_blocks.h"
#include "share/schedule_media_picker.h"
#include "share/share_records_page.h"
#include "share/share_steps.h"

namespace tavo {
namespace {

Task<> sendContentCard(QString title, QString id, Picture picture) {
    // Without a picture of its own the card shows the general cover at that cover's size;
    // otherwise the size comes from cardSizeFor.
    const Picture shown = picture.isNull() ? co_await shareCover() : picture;
    sendCard(title, title, 设备硬件调用::小程序点赞分享路径 + id, shown,
             picture.isNull() ? shown.size() : cardSizeFor(shown.size()));
}

Task<> offerRecords() {
    co_await delay(350ms);
    设备硬件调用::确认弹窗_双("查看分享", "是否立即查看分享?", "查看", "取消", [] { openPage<查看分享记录页面>(); });
}

} // namespace

档期内容分享页面::档期内容分享页面(const 档期信息& schedule)
    : UiBase("分享方案/订单内容分享小程序"), 当前档期(schedule.code()) {
    const auto [first, second] = schedule.根据表单类型获取2个主要人名();
    const QString date = schedule.档期时间未定() ? "" : schedule.档期办事日期.toString("yyyy/MM/dd");
    标题.setText(format("{0} {1}&{2}", date, first, second));

    ui::Button(child("添加文字")).onClick([this] { add(ui::create<文字集合>(*this)); });
    ui::Button(child("添加图文")).onClick([this] { add(ui::create<图文集合>(*this)); });
    ui::Button(child("添加图集")).onClick([this] { add(ui::create<图集集合>(*this)); });
    去分享.onClick([this] { start(开始分享()); });
    检查去分享是否可用();
}

void 档期内容分享页面::add(基础分享3大集& block) {
    blocks_.push_back(&block);
    added_.push_back(&block);
    检查所有人的方向按钮();
    检查去分享是否可用();
    start([this]() -> Task<> {
        co_await delay(50ms); // The block has to be laid out first.
        // Scrolls to the end: a content height of 1500 in a view of 900 gives 600. Content shorter
        // than the view would give a negative position, hence the lower bound of 0.
        滚动条.animate("contentY", std::max(滚动条.get("contentHeight").toDouble() - 滚动条.height(), 0.0), 200ms);
    });
}

void 档期内容分享页面::move(基础分享3大集& block, int places) {
    const auto from = std::ranges::find(blocks_, &block) - blocks_.begin();
    // Clamping makes a step beyond either end a swap of the block with itself. Swapping two
    // entries suits steps of one place, which is what the arrows ask for.
    const auto to = std::clamp<std::ptrdiff_t>(from + places, 0, std::ssize(blocks_) - 1);
    std::swap(blocks_[from], blocks_[to]);
    block.root().setIndex(static_cast<int>(to));
    检查所有人的方向按钮();
}

void 档期内容分享页面::执行删除(基础分享3大集& block) {
    // Both lists let go of the block before it is destroyed, because the checks below call into
    // every block still listed.
    std::erase(blocks_, &block);
    std::erase(added_, &block);
    block.destroy();
    检查所有人的方向按钮();
    检查去分享是否可用();
}

void 档期内容分享页面::检查所有人的方向按钮() {
    for (基础分享3大集* block : blocks_)
        block->检查方向按钮可用性(block == blocks_.front(), block == blocks_.back());
}

void 档期内容分享页面::检查去分享是否可用() {
    空提示.setVisible(blocks_.empty());
    // Disabled while a share is under way, so that a second tap cannot start another.
    去分享.setEnabled(!sharing_ && !blocks_.empty() && std::ranges::none_of(blocks_, &基础分享3大集::有错误));
    去分享.set("busy", sharing_);
}

int 档期内容分享页面::总图片数量() const {
    std::size_t count = 0;
    for (const 基础分享3大集* block : blocks_)
        count += block->content().media.size();
    return static_cast<int>(count);
}

void 档期内容分享页面::打开档期下likeAnd设计图选择(int wanted, std::function<void(const 素材缓存&)> picked) {
    // The limit holds for all blocks together. With room for 4 and 9 wanted, the picker is opened
    // for 4.
    const int room = 最大照片数量 - 总图片数量();
    if (room <= 0)
        return 设备硬件调用::inform("添加出错", format("当前总图片数已经最大{0}个", 最大照片数量));
    openPage<档期里选择添加图集页面>(当前档期, std::min(wanted, room), std::move(picked));
}

/// That of the earliest picture block, or else the first of the earliest album. Null with texts alone.
Picture 档期内容分享页面::cardPicture() const {
    for (const auto kind : {Share::KindEnum::单独的, Share::KindEnum::组合的}) {
        // Goes through added_, so moving blocks about does not change the card's picture.
        for (const 基础分享3大集* block : added_) {
            if (const ComposedBlock content = block->content(); content.kind == kind && !content.media.empty())
                return content.media.front().封面图;
        }
    }
    return {};
}

Task<> 档期内容分享页面::开始分享() {
    sharing_ = true;
    检查去分享是否可用();
    // Contents and card picture are taken before the first await, so edits made during the upload
    // do not mix into this share.
    std::vector<ComposedBlock> composition;
    for (const 基础分享3大集* block : blocks_)
        composition.push_back(block->content());
    const Picture picture = cardPicture();
    try {
        const Share share = co_await buildShare(标题.text(), composition);
        const auto close = guard([this] { 透明关闭(); });
        co_await sendShare(AgreementType::TavO分享, share, [=, code = 当前档期](const QString& id) {
            Share logged = share;
            // Only the logged copy carries the schedule's code as its user name; the share that
            // was sent keeps the company's name.
            logged.UserName = code;
            logged.保存分享记录(id, false);
            // Started on the app's lifetime because both tasks have to go on after the page has
            // closed.
            appLifetime().start(sendContentCard(share.方案名称, id, picture));
            appLifetime().start(offerRecords());
            close();
        });
    } catch (const std::exception& error) {
        logError("分享失败:" + messageOf(error));
        设备硬件调用::inform("分享失败", "请检查网络后重试！");
        // Frees the button for another attempt, with the blocks still in place.
        sharing_ = false;
        检查去分享是否可用();
    }
}

} // namespace tavo
