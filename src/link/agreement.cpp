/*
 * Routes a received frame by its kind to a handler. The handlers here are thin: they unpack the
 * flag and text and pass them to a registered callback, the login page or the socket object. The
 * login, membership and refresh kinds go to handlers defined elsewhere.
 */
#include "link/agreement.h"

#include "data/screens.h"
#include "link/start_sockets.h"
#include "platform/callback_registry.h"
#include "platform/log.h"
#include "platform/number_format.h"

namespace tavo::Agreement {
namespace {

// The message is the second field after the flag; if that is absent the callback gets an empty
// one.
void 验证码(const Frame& frame) {
    const QString message = splitFields(frame.textAfterFlag()).value(1, "");
    s字符串回调调用字典::invoke("验证码回调", std::pair(frame.flag(), message));
}

void reportToRegistrationPage(const Frame& frame) {
    screens().login->结果回调(frame.flag(), frame.textAfterFlag());
}

// The text is passed on whole, without splitting off a flag. The key need not equal the kind's
// name, as the single-plan share shows.
void reportShare(const QString& key, const Frame& frame) {
    if (!s字符串回调调用字典::invoke(key, frame.text()))
        logError("没有找到 {0}  的回调方法！", key);
}

// Text that cannot be read as a boolean counts as a refusal.
void TavO获取权限验证(const Frame& frame) {
    if (!s字符串回调调用字典::invoke("TavO获取权限验证", parseBool(frame.text()).value_or(false)))
        logError("没有找到 TavO获取权限验证 的回调方法！");
}

void Kick(const Frame& frame) {
    StartSockets::Instance->goOfflineWithAlert(frame.text());
}

} // namespace

void 任务类型解析(const Frame& frame) {
    // The enum's underlying type is int, so an unlisted number survives the cast and ends in the
    // default branch.
    switch (AgreementType(frame.kind)) {
    case AgreementType::Hello: return Hello(frame);
    case AgreementType::Kick: return Kick(frame);
    case AgreementType::TavOLogin: return TavOLogin(frame);
    case AgreementType::验证码: return 验证码(frame);
    case AgreementType::TavO注册:
    case AgreementType::TavO重置密码: return reportToRegistrationPage(frame);
    case AgreementType::TavO分享: return reportShare("TavO分享", frame);
    case AgreementType::TavO单方案分享: return reportShare("单方案分享", frame);
    case AgreementType::PsdLink:
        // A cleared flag is still answered, with an empty string.
        return StartSockets::Instance->answerPsdLink(frame.flag() ? frame.textAfterFlag() : QString());
    case AgreementType::TavO企业版刷新信息: return TavO企业版刷新信息(frame);
    case AgreementType::TavO企业版解析通知: return TavO企业版解析通知(frame);
    case AgreementType::TavO企业版_同意_拒绝用户加入企业: return TavO企业版_同意_拒绝用户加入企业(frame);
    case AgreementType::TavO企业版_踢出成员: return TavO企业版_踢出成员(frame);
    case AgreementType::TavO获取权限验证: return TavO获取权限验证(frame);
    default: return;
    }
}

void 掉线弹窗(const QString& text) {
    const QString message = text.isEmpty() ? "网络连接失败，请检查您的网络并重新打开软件！" : text;
    const Action quit = [] { screens().shell->quit(); };
    screens().dialogs->确认弹窗_单("断开连接", message, quit, "确定", quit);
}

} // namespace tavo::Agreement
