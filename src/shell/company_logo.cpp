/*
 * Hands out the logo from memory, and otherwise from the local copy or from storage. A failed load
 * is not remembered, so the next call tries again.
 */
#include "shell/company_logo.h"

#include "data/game_manager.h"
#include "link/media_transfer.h"
#include "platform/error.h"
#include "platform/log.h"
#include "platform/safe_path.h"

namespace tavo {
namespace {

Picture 公司LOGO;

Task<Picture> fetchLogo() {
    using namespace 文件网络传输;
    const QString key = logoKey(), file = logoFile();
    if (!client && QFile::exists(file))
        co_return co_await 下载图片并保存({}, file);
    if (!co_await 判断oss是否存在(key))
        co_return co_await loadPicture(":/assets/软件图标.png");
    // A copy whose checksum differs from the stored object's is removed first, so that the load
    // below cannot be answered with the old logo.
    if (QFile::exists(file) && co_await 得到本地crc64(file) != (co_await 获取ossObjdata(key)).crc64)
        QFile::remove(file);
    co_return co_await 下载图片并保存(OssHttps目录头() + key, file);
}

} // namespace

QString logoKey() {
    return "ZvTavO/用户/" + GameManager::Sl实例->企业版所属账号 + "/企业版/logo.png";
}

QString logoFile() {
    const GameManager& game = *GameManager::Sl实例;
    return safeChild(safeChild(game.Cfg.数据根目录, game.企业版所属账号), "企业logo.png");
}

Task<Picture> 加载logo(bool 强制重新加载) {
    // Forgotten before loading, so a forced reload that fails gives null and not the earlier logo.
    if (强制重新加载)
        公司LOGO = {};
    try {
        if (公司LOGO.isNull())
            公司LOGO = co_await fetchLogo();
    } catch (const std::exception& error) {
        logError(messageOf(error));
    }
    co_return 公司LOGO;
}

} // namespace tavo
