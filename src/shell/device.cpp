#include "shell/device.h"

#include "platform/error.h"
#include "platform/log.h"
#include "platform/native.h"

namespace tavo::设备硬件调用 {

void 确认弹窗_单(const QString& 标题, const QString& 内容, Action 确定任务, const QString& 确认按钮名字,
                 Action 取消任务) {
    native::host().showAlert({.title = 标题,
                              .message = 内容,
                              .positiveText = 确认按钮名字,
                              .positive = std::move(确定任务),
                              .dismissed = std::move(取消任务)});
}

void 确认弹窗_双(const QString& 标题, const QString& 内容, const QString& 确认按钮名字, const QString& 取消按钮名字,
                 Action 确定任务, Action 取消任务) {
    native::host().showAlert({.title = 标题,
                              .message = 内容,
                              .positiveText = 确认按钮名字,
                              .positive = std::move(确定任务),
                              .negativeText = 取消按钮名字,
                              .negative = std::move(取消任务)});
}

void inform(const QString& 标题, const QString& 内容, const QString& 确认按钮名字) {
    确认弹窗_单(标题, 内容, {}, 确认按钮名字);
}

void 发送吐司(const QString& s) {
    native::host().showToast(s);
}

void 选择日期(std::function<void(DateTime)> timeAction) {
    const DateTime::Fields today = DateTime::now().fields();
    native::host().pickDate({today.year, today.month, today.day},
                            [timeAction](QDate date) { timeAction({date.year(), date.month(), date.day()}); });
}

void 触发震动(int 震动时间) {
    native::host().vibrate(震动时间);
}

void 重启app() {
    native::restart();
}

float 获取移动端键盘高度() {
    return float(native::host().keyboardHeight());
}

void 跳转到推送设置() {
    try {
        const QString extra = AndroidSdkVersion() >= 26 ? "android.provider.extra.APP_PACKAGE" : "app_package";
        native::host().startActivity(
            {.action = native::notificationSettingsAction, .extras = {{extra, native::packageName}}});
    } catch (const std::exception& error) {
        logError("Failed to open notification settings: {0}", messageOf(error));
    }
}

int AndroidSdkVersion() {
    return native::host().sdkVersion();
}

} // namespace tavo::设备硬件调用
