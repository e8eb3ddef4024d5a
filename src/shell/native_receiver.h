// Receives the messages of the app's native classes and hands each to the code that waits for it.
#pragma once

#include "platform/lifetime.h"

#include <QString>

namespace tavo {

/// Whoever wires the app keeps one. The native side addresses the methods by their names.
class 自己写的安卓调用 {
public:
    自己写的安卓调用();

    /// The picked paths, joined by "?".
    static void ImageVideoSelectionCallback(const QString& 路径);
    static void 取消媒体选择();
    /// "<status>_<name>_<id>". Only the name may hold a "_".
    static void Oss传输任务结果处理(const QString& xx);
    /// From 0 to 1.
    static void 转码视频进度(const QString& 进度);
    static void 转码结果(const QString& 结果);

private:
    Lifetime lifetime_;
};

} // namespace tavo
