/*
 * Converts between object keys, public addresses and request URLs. Keys and addresses differ by
 * the storage base from the settings, so keyOf strips that base and requestUrl splits it off.
 * Percent-encoding happens in requestUrl alone, so text that is already encoded must not be passed
 * in.
 */
#include "data/game_manager.h"
#include "link/media_transfer.h"
#include "platform/format.h"
#include "platform/settings.h"

namespace tavo::文件网络传输 {

QString 阿里云自动剧中填充获取缩略图(int 宽, int 高) {
    return format("?x-oss-process=image/auto-orient,1/resize,m_fill,w_{0},h_{1}/quality,q_90/format,jpg", 宽, 高);
}

QString OssHttps目录头() {
    return settings().storagePublic;
}

QString 阿里云企业根路径() {
    return OssHttps目录头() + "ZvTavO/用户/" + GameManager::Sl实例->企业版所属账号 + "/企业版/";
}

QString keyOf(const QString& keyOrAddress) {
    return QString(keyOrAddress).replace('\\', '/').remove(OssHttps目录头());
}

QUrl requestUrl(const QString& address) {
    const QString base = OssHttps目录头();
    const QString slashed = QString(address).replace('\\', '/');
    if (!slashed.startsWith(base))
        return QUrl(address);
    // A key may hold a question mark of its own.
    const QString key = slashed.mid(base.size()).section("?x-oss-process=", 0, 0);
    const QString suffix = slashed.mid(base.size() + key.size());
    return QUrl(base + QString::fromLatin1(encodeStorageKey(key)) + suffix);
}

} // namespace tavo::文件网络传输
