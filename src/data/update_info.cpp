#include "data/update_info.h"

#include "platform/json/schema.h"
#include "platform/number_format.h"
#include "platform/version.h"

namespace tavo {

TAVO_JSON(更新信息, 软件类型, 版本号, 下载地址)

bool 更新信息::newerThanThisApp() const {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the build gives the app its number.
    return 版本号 > parseDouble(appVersion()).value();
}

} // namespace tavo
