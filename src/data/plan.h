// A design plan: a named set of pictures, panoramas and videos with tags, and the places where its media live.
#pragma once

#include "platform/date_time.h"
#include "platform/json/record.h"
#include "platform/lifetime.h"
#include "platform/ordered_map.h"

#include <QStringList>

#include <array>

namespace tavo {

struct 标签信息;

enum class 查看素材类型 { 图片, 全景图, 视频 };

/// "图片", "全景图" or "视频".
QString nameOf(查看素材类型 kind);

/// Where one file is found. `local` is empty when there is nothing to show: a wrong index or a refused path.
struct MediaPath {
    QString url; ///< The local path, for media that are not in storage.
    QString local;
    QString key; ///< Its key in storage.

    bool operator==(const MediaPath&) const = default;
};

/// What follows a video's path to name its cover picture.
inline const QString videoCoverSuffix = "_封面图";

/// Custom tags: the id of a tag type, and the ids of its chosen values.
using TagChoices = OrderedMap<int, std::vector<int>>;

/// The ids of the tag types that every plan has. Their values are texts, each with `builtInTagValue` as its id.
enum BuiltInTag { styleTag = -9999, colourTag = -9998, settingTag = -9997, builtInTagValue = -1 };

/// The operations that give a task work on a copy, so the plan may be replaced while they wait.
struct 方案信息类 {
    enum class 地址位置 {
        Oss官方,        ///< An official plan.
        本地,           ///< Only in this device's plan folder.
        本地上传Oss,    ///< An enterprise's plan, uploaded to its storage area.
        绝对路径,       ///< Each item is a local path. Honoured only for a plan built in memory.
        档期设计效果图, ///< Each item is a path below the schedule data.
    };

    struct Deletion {
        bool succeeded = false;
        QString message; ///< For the user.
    };

    bool 上传完成 = true; ///< Not stored.
    int id = 0;           ///< Unique within its business, or among the official plans.
    QString 名称;         ///< Also the name of its media folder.
    QString 图片;         ///< Items, each followed by ";", as are the next five.
    QString 视频;
    QString 全景图;
    QString 风格;
    QString 色系;
    QString 环境;
    Nullable<TagChoices> 自定义标签;
    DateTime 创建时间; ///< Of the last upload. Older local copies of its media are dropped.
    QString 迎宾区;
    QString 外链;
    float PSD价格 = 0;
    int 官隐 = 0;
    QString diyID = "";   ///< The business key and "/"; empty for an official plan.
    QString 小程序方案id; ///< Set only on the storefront's copy of a plan.
    地址位置 地址位置_ = 地址位置::Oss官方;

    static const json::Schema& schema();

    std::shared_ptr<方案信息类> 克隆() const { return std::make_shared<方案信息类>(*this); }

    bool isOfficial() const { return 地址位置_ == 地址位置::Oss官方; }

    /// `diyID` followed by `id`: what the server and the upload service know the plan by.
    QString code() const { return diyID + QString::number(id); }

    /// Whether its location was read from a text, which anyone may have written.
    bool wasReceived() const { return received_; }

    std::optional<int> businessInDiyId() const;

    /// The key in `diyID` for an uploaded plan, which throws when it holds none; -1 for every other plan.
    int businessKey() const;

    /// The items of one kind as they were first split: pass `刷新` after changing the field.
    QStringList items(查看素材类型 kind, bool 刷新 = false) const;
    QStringList Get图片集(bool 刷新 = false) const { return items(查看素材类型::图片, 刷新); }
    QStringList Get视频集(bool 刷新 = false) const { return items(查看素材类型::视频, 刷新); }
    QStringList Get全景集(bool 刷新 = false) const { return items(查看素材类型::全景图, 刷新); }

    /// Gives the plan the smallest id that is free in the business. `diyID` must be set.
    void 初始化1个当前ID(int 当前业务编号);

    // Media

    /// `diyID` + `名称`: the plan's folder below each media root. Throws `UnsafePath` when it could name any other.
    QString mediaFolder() const;

    MediaPath 返回完整路径_源文件(查看素材类型 kind, int index) const;
    MediaPath 返回完整路径_封面() const;

    /// A picture itself, a video's cover, and for a panorama the plan's cover. Only an official video waits: storage
    /// is asked whether it has a cover.
    Task<MediaPath> 返回完整路径_缩略图(查看素材类型 kind, int index) const;

    /// An address for an official plan, else empty.
    QString 返回psd预览图() const;

    /// Downloads, one after another, the files that are missing locally, and throws at the first that fails.
    Task<> 检查云素材是否都下载完成_缺少将自动下载(Action 素材齐全后回调 = {},
                                                   std::function<void(QString)> 修改进度 = {}) const;

    // Changes that the whole enterprise sees

    /// The plan's tags as the tag picker takes them, the built-in types first.
    List<标签信息> 方案标签转换成() const;

    /// Takes over the picked tags and saves them: in the plan, or for an official plan as the enterprise's override.
    void 应用一套标签信息(const List<标签信息>& xx);

    /// Whether the enterprise hides it from its lists.
    bool isHidden() const;
    void 隐藏或者取消隐藏(bool 隐藏) const;

    /// Deletes an enterprise's plan with its media. Once begun it runs to its end, even if the caller is gone by then;
    /// only the callback and the result are the caller's. A failed request throws.
    Task<Deletion> 删除一个方案(Action 删除成功回调 = {}, bool 发送socket让大家刷新 = true) const;

private:
    mutable std::array<QStringList, 3> items_;
    bool received_ = false;
};

} // namespace tavo
