/*
 * Shows and edits the company's texts and logo, and passes changes on to the server and the other
 * devices. Texts go from the fields through the checks in 保存() into Cfg, and announceDetails()
 * sends them from there. A logo goes from the picture choice through cropping to publishLogo(),
 * and is then loaded again for display.
 */
#include "account/company_page.h"

#include "data/game_manager.h"
#include "link/media_transfer.h"
#include "link/messages.h"
#include "link/notices.h"
#include "platform/await.h"
#include "platform/log.h"
#include "shell/company_logo.h"
#include "shell/crop_page.h"

#include <QFile>

namespace tavo {
namespace {

GameManager& game() {
    return *GameManager::Sl实例;
}

/// In the order in which the server and the other devices expect them.
QStringList companyDetails() {
    const Config& config = game().Cfg;
    return {config.公司名称, config.签名, config.电话, config.地址};
}

void announceDetails() {
    // Read from Cfg, so the new texts must be there before this is called. The lambda below holds
    // its own copy and sends these texts even if Cfg changes meanwhile.
    const QStringList details = companyDetails();
    // The last field is followed by a separator too.
    sendMessageNow(AgreementType::TavO修改基本信息, details + QStringList{""},
                   [details] { 企业版Socket通讯内容Json::toAll(企业版刷新分类::刷新公司信息, details).send(); });
    const QString text = format("{0} {1} 已更新了企业基本信息", game().企业内昵称, game().用户账号());
    企业版Socket通知内容::toAll(通知::fromMe(通知::通知类型枚举::公司信息, "公司信息更新", text, {}, 0)).send();
}

/// Stores the logo and tells the other devices. False after a failure.
Task<bool> publishLogo(Picture logo) {
    try {
        // The upload reads this file, so it has to be written first.
        co_await saveJpeg(logo, logoFile());
        if ((co_await 文件网络传输::Q3K里上传文件到阿里云(logoFile(), logoKey())).success) {
            企业版Socket通讯内容Json::toAll(企业版刷新分类::刷新企业头像).send();
            co_return true;
        }
        // Without this, a logo that nobody else received would stay behind as the local one.
        QFile::remove(logoFile());
    } catch (const std::exception& error) {
        logError(messageOf(error));
    }
    co_return false;
}

} // namespace

公司基本信息页面::公司基本信息页面() : UiBase("我的页面/信息/公司基本信息") {
    const bool editable = game().企业内权限 != 企业内权限::员工;
    root().set("editable", editable);
    设置field的数据为cfg的();
    保存btn.onClick([this, editable] {
        // For staff the button only closes the page, since 保存() is not even called. For the others
        // the page stays open when saving fails, so that the texts can be corrected.
        if (!editable || 保存())
            透明关闭();
    });
    更换企业LOGO.onClick([this] { 设置新logo(); });
    start(showLogo(false));
}

void 公司基本信息页面::设置field的数据为cfg的() {
    const Config& config = game().Cfg;
    公司名称.setText(config.公司名称);
    公司电话.setText(config.电话);
    公司地址.setText(config.地址);
    公司签名.setText(config.签名);
}

bool 公司基本信息页面::保存() {
    // Must have the order of companyDetails(), or unchanged texts would look edited and be
    // announced again.
    const QStringList typed{公司名称.text(), 公司签名.text(), 公司电话.text(), 公司地址.text()};
    if (typed == companyDetails())
        return true;
    // The fields are sent with separators between them. One inside the name would split it in two,
    // and the signature would then be read as the phone.
    if (std::ranges::any_of(typed, holdsSeparator)) {
        设备硬件调用::inform("无法保存", "内容含有不允许的字符");
        return false;
    }
    Config& config = game().Cfg;
    config.公司名称 = 公司名称.text();
    config.电话 = 公司电话.text();
    config.地址 = 公司地址.text();
    config.签名 = 公司签名.text();
    // Comes after the assignments because it reads Cfg, not the fields.
    announceDetails();
    return true;
}

void 公司基本信息页面::设置新logo() {
    // value(0) gives an empty path if the list is empty, where indexing would be out of range.
    设备硬件调用::打开图片选择(lifetime(), 1, [this](const QStringList& paths) { start(cropLogo(paths.value(0))); });
}

Task<> 公司基本信息页面::cropLogo(QString path) {
    const auto overlay = 等待();
    const Picture picked = co_await loadPicture(path);
    if (picked.isNull())
        co_return 设备硬件调用::inform("无法打开图片", "请换一张图片再试");
    openPage<裁剪图片页面>(picked, QSize(128, 128), guard([this](const Picture& logo) { start(replaceLogo(logo)); }));
}

Task<> 公司基本信息页面::replaceLogo(Picture logo) {
    const auto overlay = 等待("上传新LOGO...");
    // A failed upload leaves the displayed logo as it was. After success the reload is forced, so
    // that a logo loaded earlier is not shown again.
    if (co_await onBehalfOfApp(publishLogo(logo)))
        co_await showLogo(true);
    else
        设备硬件调用::inform("上传失败", "新LOGO没有上传成功，请检查网络后重试");
}

Task<> 公司基本信息页面::showLogo(bool 强制重新加载) {
    公司LOGO.setPicture(co_await 加载logo(强制重新加载));
}

} // namespace tavo
