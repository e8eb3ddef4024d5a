#include "account/personal_entries.h"

#include "account/profile_page.h"
#include "account/settings_page.h"
#include "data/game_manager.h"
#include "orders/customer_stages_page.h"
#include "share/share_records_page.h"
#include "share/storefront_likes_page.h"
#include "share/storefront_page.h"
#include "upload/tag_editor.h"
#include "upload/transfer_list_page.h"
#include "upload/upload_page.h"
#include "upload/uploaded_plans_page.h"

namespace tavo {
namespace {

/// The right may have moved to another member since the entry was shown.
Action forMaterialManager(Action open) {
    return [open = std::move(open)] {
        if (GameManager::Sl实例->Get企业编辑素材权限())
            open();
        else
            设备硬件调用::inform("权限错误", "当前没有素材管理权限,请联系企业创始人！");
    };
}

} // namespace

void bindPersonalEntries(const ui::Item& tab) {
    const auto bind = [&](const QString& entry, Action open) { ui::Button(tab.child(entry)).onClick(std::move(open)); };

    bind("个人信息编辑", [] { openPage<个人信息修改页面>(); });
    bind("进入设置页面", [] { openPage<设置页面>(); });
    for (int stage = 0; const ui::Button entry : tab.child("四大类").children())
        entry.onClick([index = stage++] { openPage<我的订单四个客户类型>(index); });

    bind("上传方案", forMaterialManager([] { openPage<方案上传页面>(); }));
    bind("公司方案", [] { openPage<上传的方案与隐藏管理页面>(); });
    bind("标签业务编辑", [] { openPage<标签修改页面>(); });
    bind("传输列表", forMaterialManager([] { openPage<传输列表页面>(); }));

    bind("预览小程序", 进入小程序预览);
    bind("打开小程序后台", forMaterialManager([] { openPage<管理小程序页面>(); }));
    bind("打开分享记录", [] { openPage<查看分享记录页面>(); });
    bind("打开客户点赞记录", [] { openPage<小程序点赞记录页面>(); });
}

void 进入小程序预览() {
    设备硬件调用::确认弹窗_双("小程序预览", "是否跳转到小程序预览？", "预览", "取消", [] {
        设备硬件调用::打开小程序(设备硬件调用::小程序主页路径 + GameManager::Sl实例->企业版所属账号);
    });
}

} // namespace tavo
