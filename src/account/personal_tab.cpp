#include "account/personal_tab.h"

#include "account/personal_entries.h"
#include "account/sales_summary.h"
#include "data/game_manager.h"
#include "data/members.h"
#include "data/storefront.h"
#include "platform/picture.h"
#include "platform/worker.h"
#include "shell/money_text.h"
#include "shell/text_helpers.h"

namespace tavo {
namespace {

GameManager& game() {
    return *GameManager::Sl实例;
}

bool isOwner() {
    return game().用户账号() == game().企业版所属账号;
}

} // namespace

我的页面::我的页面() : Component(UIManager::Sl实例->tabArea("我的"), "我的页面/我的页面") {
    bindPersonalEntries(root());
    ui::Button(child("分享小程序")).onClick([this] { start(分享小程序()); });
    年月切换.onChanged([this](bool) { showSums(); });
    Content.onScrolled([this] { 设置背景图(); });
}

void 我的页面::redraw() {
    背景图.set("stretch", 0);
    昵称.setText(game().企业内昵称);
    第一个昵称字.setText(lastLetter(game().企业内昵称));
    职位详情.setText(format("{0} | {1}", game().Cfg.公司名称, roleName(game().企业内权限)));

    for (const char* entry : {"打开小程序后台", "传输列表", "上传方案", "标签业务编辑"})
        child(entry).setVisible(game().Get企业编辑素材权限());
    child("打开客户点赞记录").setVisible(!game().用户账号().contains("000000"));

    Main标题.setText(isOwner() ? "收入概况" : "我的业绩");
    收入.setVisible(isOwner());
    年月切换.setVisible(isOwner());
    年月切换.setOnSilently(true);
    showSums();
}

void 我的页面::showSums() {
    using enum SalesSummary::Period;
    const DateTime today = DateTime::today();
    const auto sums = SalesSummary::of(saveInfo(), today, 年月切换.isOn() ? Month : Year,
                                       isOwner() ? std::nullopt : std::optional(game().用户账号()));
    月份显示.setText(today.toString("yyyy年MM月"));
    签单金额.setMarkup(moneyText(static_cast<double>(sums.signedQuotes)));
    意向金额.setMarkup(moneyText(static_cast<double>(sums.newQuotes)));
    收入金额.setMarkup(moneyText(sums.income));
}

void 我的页面::设置背景图() {
    const double position = Content.get("contentY").toDouble();
    if (position <= 0 || !Content.atEnd())
        背景图.set("stretch", std::abs(position));
}

Task<> 我的页面::分享小程序() {
    if (企业版信息::小程序分享封面图.isNull())
        co_await 小程序数据::获取小程序分享图();
    Picture cover = 企业版信息::小程序分享封面图;
    if (cover.isNull())
        cover = co_await loadPicture(":/assets/软件图标.png");
    const QByteArray jpeg = co_await onWorker([cover] { return encodeJpeg(cover); });
    const auto storefront = saveInfo().小程序数据;
    设备硬件调用::分享小程序自定页到微信好友(storefront->name, storefront->introduce,
                                             设备硬件调用::小程序主页路径 + game().企业版所属账号, jpeg);
}

} // namespace tavo
