/*
 * Describes this device for the hello and classes it as phone or tablet by its screen. The
 * reconnection fields keep their defaults here.
 */
#include "link/device_info.h"

#include "platform/data_folder.h"
#include "platform/json/schema.h"
#include "platform/settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include <cmath>

namespace tavo {

TAVO_JSON(本机数据, IP, 客户端类型, 重连参数, 设备唯一码, 设备昵称, 硬件名, 重连)

本机数据 本机数据::ofThisDevice() {
    本机数据 device;
    device.IP = settings().deviceIp;
    device.设备唯一码 = deviceId();
    device.设备昵称 = QSysInfo::machineHostName();
    device.硬件名 = QSysInfo::prettyProductName();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The size must be in real pixels for the 800-pixel test. The density is scaled alike, so
        // the ratio cancels out in the inches.
        const qreal ratio = screen->devicePixelRatio();
        device.客户端类型 =
            判断是不是安卓平板(screen->size() * ratio, static_cast<float>(screen->physicalDotsPerInch() * ratio));
    }
    return device;
}

// Both tests must pass: 2560 by 1600 at 300 dpi is about 10.1 inches, a tablet; 2400 by 1080 at
// 440 dpi is about 6, a phone.
客户端类型 本机数据::判断是不是安卓平板(QSize pixels, float dpi) {
    const float inches =
        std::hypot(static_cast<float>(pixels.width()) / dpi, static_cast<float>(pixels.height()) / dpi);
    const bool tablet = std::max(pixels.width(), pixels.height()) >= 800 && inches >= 6.5F;
    return tablet ? 客户端类型::AndroidPad : 客户端类型::Android;
}

} // namespace tavo
