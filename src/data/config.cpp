/*
 * Fills the tag presets from a text table, sets up the data folders and picks the calendar's badge
 * colours. The folder paths live in the application's Config and depend on the enterprise account
 * held by GameManager, so 设置目录 has to run again when that account changes. The presets are cut
 * from one text group by group, each step leaving the remainder for the next.
 */
#include "data/config.h"

#include "data/game_manager.h"
#include "data/plan.h"
#include "data/record_code.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json/schema.h"
#include "platform/log.h"
#include "platform/safe_path.h"

#include <QRegularExpression>

namespace tavo {

namespace {

/// Takes the group that ends at the first "}" off the front of the table.
void takePresetGroup(QString& table, const QString& marker, QStringList& names) {
    if (!table.contains(marker))
        return;
    // The first "}" is taken as this group's end, so the groups must stand in the order in which
    // they are requested. From "风格:{a,b}色系:{c}" the marker "风格:{" takes A and B and leaves
    // "色系:{c}".
    const qsizetype end = table.indexOf('}');
    if (end < 0)
        throw Error(marker + " 没有结束");
    names = table.first(end).remove(marker).toUpper().split(',', Qt::SkipEmptyParts);
    table.remove(0, end + 1);
}

QString joinTrimmedLines(const QString& text) {
    QString joined;
    // Lines are joined without a separator, so a group may run over several lines, but a comma at
    // a line break must be written out.
    for (const QString& line : text.split(QRegularExpression("[\r\n]")))
        joined += line.trimmed();
    return joined;
}

QString createdFolder(const QString& parent, const QString& name) {
    const QString folder = safeChild(parent, name) + '/';
    makeFolder(folder);
    return folder;
}

} // namespace

TAVO_JSON(Config, 最后访问软件时间, 本机默认登录的TEL, Server方案信息类, 公司名称, 电话, 地址, 签名, Get方案信息类Time,
          获取到的官方婚礼方案数量, 数据根目录, 风格预设, 色系预设, 环境预设)

void Config::初始化CT(const QString& table) {
    try {
        QString text = joinTrimmedLines(readTextFile(table));
        takePresetGroup(text, "风格:{", 风格预设);
        takePresetGroup(text, "色系:{", 色系预设);
        takePresetGroup(text, "环境:{", 环境预设);
    } catch (const Error& error) {
        // Groups taken before the failure keep their new names, and the later ones keep those they
        // had.
        logError("=====【Failed to read file: {0}】=====", messageOf(error));
    }
}

void Config::设置目录() {
    Config& config = GameManager::Sl实例->Cfg;
    config.数据根目录 = dataFolder() + "/数据";
    config._cachepath = createdFolder(config.数据根目录, "Cache");
    removeFolder(config.数据根目录 + "/临时缓存");
    config.临时缓存 = createdFolder(config.数据根目录, "临时缓存");

    // Cleared before the account is looked at, so neither a missing account nor a failure below
    // leaves paths of the previous enterprise in use.
    config.小程序目录 = config._档期数据 = config._DiyFAPath = QString();
    const QString& account = GameManager::Sl实例->企业版所属账号;
    if (account.isEmpty())
        return;
    const QString enterprise = safeChild(config.数据根目录, account);
    config.小程序目录 = createdFolder(enterprise, "小程序目录");
    config._档期数据 = createdFolder(enterprise, "档期数据");
    config._DiyFAPath = createdFolder(enterprise, "Diy");
}

QColor Config::档期日程颜色(int count) {
    if (count == 0)
        return {0, 0, 0, 0};
    // One or two schedules give green, three to five orange, six or more red; an empty day is
    // fully transparent.
    if (count >= 6)
        return {255, 0, 0};
    return count >= 3 ? QColor(255, 106, 0) : QColor(0, 255, 0);
}

QString Config::生成6位随机码() {
    return randomCode();
}

} // namespace tavo
