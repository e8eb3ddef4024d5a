// What is shared with a customer through the mini program, and the enterprise's log of such shares.
#pragma once

#include "platform/date_time.h"
#include "platform/json/record.h"

#include <QStringList>

namespace tavo {

enum class 查看素材类型;

/// The content of one share. Its paths are addresses in storage.
struct Share {
    /// Names the list that a block is in: `Texts`, `SeparatePicturePaths` or `Combined`.
    enum class KindEnum { 文字, 单独的, 组合的 };

    /// A picture, panorama or video.
    struct PathAndDataType {
        PathAndDataType() = default;
        PathAndDataType(QString 元数据的路径, QString 封面图的路径, 查看素材类型 kind, QString caption = {})
            : dataPath(std::move(元数据的路径)),
              TexturePath(std::move(封面图的路径)),
              Type(static_cast<int>(kind)),
              text(std::move(caption)) {}

        QString dataPath;
        QString TexturePath; ///< The picture that stands for it.
        int Type = -1;       ///< A `查看素材类型`.
        QString text;        ///< Its caption.

        static const json::Schema& schema();
    };

    /// One block of the display order.
    struct TypeRecord {
        KindEnum Kind = KindEnum::文字;
        int index = 0;

        static const json::Schema& schema();
    };

    QString TopTexturePath;
    QString UesrLogoPath;
    QString 分享封面图Path;
    QString UserName; ///< In the log, a schedule's share holds the schedule's code here.
    QString Signature;
    QStringList Uesrinfo; ///< Phone, then address.
    QStringList Texts;    ///< Line breaks are "<br/>".
    std::vector<PathAndDataType> SeparatePicturePaths;
    std::vector<std::vector<PathAndDataType>> Combined;
    std::vector<TypeRecord> Order;
    QString 方案名称;
    QString 方案价格;
    QString 方案场地;
    QString 方案描述;
    QString 方案封面;

    static const json::Schema& schema();

    /// Logs this share under the id that the server gave it, as one of a single plan or as a composed one.
    void 保存分享记录(const QString& id, bool 方案) const;

    /// A copy without the items, the order and the sharer's name.
    Share 克隆() const;
};

/// An entry of the share log.
struct Tavo分享 {
    /// The sharer is whoever is logged in.
    Tavo分享();

    QString uuid;
    DateTime time;
    QString 类型; ///< "方案" for a single plan, "点赞" for a composed share.
    QString Json; ///< The `Share`.
    QString 分享人;

    static const json::Schema& schema();

    /// The local folder of the share's first picture. Empty when `uuid` cannot name a folder.
    QString uuid文件夹路径() const;
};

} // namespace tavo
