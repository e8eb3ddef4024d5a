// What this device tells the socket server about itself.
#pragma once

#include "platform/json/record.h"

#include <QSize>

namespace tavo {

enum class 客户端类型 { PC = 0, Android = 1, Ios = 2, IPad = 3, AndroidPad = 4 };

/// The hello, the first frame of every connection.
struct 本机数据 {
    QString IP;
    tavo::客户端类型 客户端类型 = 客户端类型::Android;
    QString 重连参数; ///< Account, password and version, in a reconnection's hello. Never log it.
    QString 设备唯一码;
    QString 设备昵称;
    QString 硬件名;
    bool 重连 = false;

    static 本机数据 ofThisDevice();
    static tavo::客户端类型 判断是不是安卓平板(QSize pixels, float dpi);

    static const json::Schema& schema();
};

} // namespace tavo
