// The newest build that the server offers for one platform.
#pragma once

#include "platform/json/record.h"

namespace tavo {

struct 更新信息 {
    /// This app's `软件类型`.
    static constexpr const char* ownType = "Tavo_Android";

    QString 软件类型;
    double 版本号 = 0;
    QString 下载地址; ///< The storage key of the package.

    bool newerThanThisApp() const;

    static const json::Schema& schema();
};

} // namespace tavo
