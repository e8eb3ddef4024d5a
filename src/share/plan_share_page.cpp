/*
 * Runs the sharing of one plan as a task started by the button: `send` gathers the texts and media
 * and passes on the card, while `执行分享` turns an exception from any of its steps into one message.
 */
#include "share/plan_share_page.h"

#include "platform/error.h"
#include "platform/log.h"
#include "share/plan_share.h"
#include "share/share_steps.h"

namespace tavo {

单方案分享页面::单方案分享页面(const Picture& cover, std::shared_ptr<方案信息类> plan)
    : UiBase("分享方案/单方案分享"), fa(std::move(plan)) {
    封面.setPicture(cover);
    ui::Label(child("卡片标题")).setText(fa->名称);
    分享.onClick([this] { start(执行分享()); });
}

Task<> 单方案分享页面::执行分享() {
    try {
        co_await send();
    } catch (const std::exception& error) {
        logError(messageOf(error));
        设备硬件调用::inform("分享失败", "请检查网络后重试");
        co_return;
    }
    co_await delay(350ms);
    设备硬件调用::确认弹窗_单("分享成功", fa->名称 + " 已成功分享！", {}, "确认", guard([this] { 透明关闭(); }));
}

Task<> 单方案分享页面::send() {
    // Destroyed when `send` ends, also by an exception, and so before `执行分享` shows either of its
    // messages.
    const auto overlay = 等待("正在分享 " + fa->名称 + "...");
    Share share = shareFromStorefront();
    // The fields are read before the first `co_await`, so typing while the media are copied does
    // not change this share.
    share.方案名称 = 名称.text();
    share.方案价格 = 报价.text();
    share.方案场地 = 场地.text();
    share.方案描述 = 介绍.text();
    share = co_await withPlanMedia(share, fa);

    const auto 得到小程序路径 = [share, title = fa->名称, cover = 封面.picture()](const QString& uuid) {
        share.保存分享记录(uuid, true);
        sendCard(title, share.方案描述, 设备硬件调用::小程序单方案分享路径 + uuid, cover);
    };
    co_await sendShare(AgreementType::TavO单方案分享, share, 得到小程序路径);
}

} // namespace tavo
