#include "data/storage_keys.h"

#include "data/game_manager.h"
#include "link/media_transfer.h"

namespace tavo::storageKeys {

namespace {

QString account() {
    return "ZvTavO/用户/" + GameManager::Sl实例->企业版所属账号;
}

} // namespace

QString ownPlans() {
    return account() + "/企业版/Diy/";
}

QString scheduleData() {
    return account() + "/企业版/档期数据/";
}

QString storefront() {
    return account() + "/小程序/";
}

Task<QStringList> inFolder(QString folder) {
    QStringList keys = co_await 文件网络传输::输出oss目录下所有文件(folder);
    keys.removeIf([prefix = folder + '/'](const QString& key) { return !key.startsWith(prefix); });
    co_return keys;
}

} // namespace tavo::storageKeys
