// The device's persisted configuration, its data folders, and the catalogue of plans.
#pragma once

#include "platform/date_time.h"
#include "platform/json/record.h"
#include "platform/lifetime.h"

#include <QColor>
#include <QStringList>

#include <functional>

namespace tavo {

struct 方案信息类;

struct Config {
    enum class 方案排序方法 { 综合, 最新, 自定义 };

    /// Stands for every business in `总方案信息类`.
    static inline const QString 全部方案案标识 = "Al1%全&部*信_息*";
    /// Set while the file is being loaded or saved.
    static inline bool 正在保存cfg = false;

    static constexpr int 图片最大上传数量 = 20;
    static constexpr int 全景最大上传数量 = 10;
    static constexpr int 视频最大上传数量 = 1;
    static constexpr int 最大档期内备注数量 = 5;

    DateTime 最后访问软件时间;
    QString 本机默认登录的TEL;
    Nullable<List<方案信息类>> Server方案信息类 = nullptr; ///< The official plans as last fetched.
    QString 公司名称;
    QString 电话;
    QString 地址;
    QString 签名;
    DateTime Get方案信息类Time;
    int 获取到的官方婚礼方案数量 = 0;
    QString 数据根目录;

    // Set by `设置目录`, each with a closing "/", and not stored. Build paths below them with `safeJoin`.
    QString _cachepath; ///< Official media.
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the name by which the whole app knows it.
    QString _DiyFAPath; ///< The enterprise's own plans.
    QString _档期数据;  ///< Schedules' design media.
    QString 小程序目录; ///< The storefront's media.
    QString 临时缓存;   ///< Scratch files.

    QStringList 风格预设{"中式"};
    QStringList 色系预设{"红色"};
    QStringList 环境预设{"室内"};

    static const json::Schema& schema();

    /// Saves the app's configuration after any save under way. `完成任务` runs only when the file was written.
    static void Save保存cfg(Action 完成任务 = {}, bool 修改最后访问 = true);

    /// Reads the tag presets from a preset table. A group that the table lacks keeps its names.
    void 初始化CT(const QString& table = ":/assets/CCT.table");

    /// Sets and creates the app's data folders and empties the scratch folder. Without an enterprise account the three
    /// folders that belong to one stay unset. Throws when the account cannot name a folder.
    static void 设置目录();

    /// The badge colour of a calendar day that holds this many schedules.
    static QColor 档期日程颜色(int count);
    static QString 生成6位随机码();

    /// The finished plans of one business, given by its key as text, or of `全部方案案标识`, where none counts as
    /// hidden. The official plans belong to business -1. Throws when the text is neither.
    static List<方案信息类> 总方案信息类(const QString& 本地分类, bool 除全部外过滤隐藏 = true,
                                         bool 加载官方婚礼方案 = true);

    /// The first plan of `总方案信息类(全部方案案标识)` that passes the test, or null; without listing them all.
    static std::shared_ptr<方案信息类> firstPlan(const std::function<bool(const 方案信息类&)>& test);

    /// A sorted copy; plans that compare equal keep their order. `自定义` also takes the official plans out of `list`.
    static List<方案信息类> 排序(List<方案信息类>& list, 方案排序方法 Px);
    static List<方案信息类> 排序(List<方案信息类>&& list, 方案排序方法 Px) { return 排序(list, Px); }

    /// The code of the capital letter under which the name is filed; 999 for an empty name.
    static int GetStringFistToPinyin(const QString& s);

    /// Lays the enterprise's own tags over the official plans.
    static void 配置修改的官方标签();
};

} // namespace tavo
