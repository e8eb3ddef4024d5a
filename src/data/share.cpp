#include "data/share.h"

#include "data/game_manager.h"
#include "link/script_queue.h"
#include "platform/json/schema.h"
#include "platform/safe_path.h"

namespace tavo {

TAVO_JSON(Share::PathAndDataType, dataPath, TexturePath, Type, text)
TAVO_JSON(Share, TopTexturePath, UesrLogoPath, 分享封面图Path, UserName, Signature, Uesrinfo, Texts,
          SeparatePicturePaths, Combined, Order, 方案名称, 方案价格, 方案场地, 方案描述, 方案封面)
TAVO_JSON(Tavo分享, uuid, time, 类型, Json, 分享人, uuid文件夹路径)

const json::Schema& Share::TypeRecord::schema() {
    json::Member kind = TAVO_JSON_MEMBER(TypeRecord, Kind);
    // A plain integer on the wire, which unlike an enumeration may come as a text.
    kind.read = [](json::Reader& in, void* record) { static_cast<TypeRecord*>(record)->Kind = KindEnum(in.readInt()); };
    static const json::Schema members{kind, TAVO_JSON_MEMBER(TypeRecord, index)};
    return members;
}

void Share::保存分享记录(const QString& id, bool 方案) const {
    GameManager& app = *GameManager::Sl实例;
    const auto entry = std::make_shared<Tavo分享>();
    entry->uuid = id;
    entry->time = DateTime::now();
    entry->类型 = 方案 ? "方案" : "点赞";
    entry->Json = json::write(*this);
    app.SaveInfo.分享记录.push_back(entry);

    Php传输任务流::添加任务并且启动("同步" + id + "分享记录", "Zvtavo/QiYe/Save/SmallRoutine/SyncFenXiang.php",
                                    {{"企业tel", app.企业版所属账号},
                                     {"人员tel", app.用户账号()},
                                     {"创建时间", entry->time.toString()},
                                     {"Json", json::write(entry)},
                                     {"唯一码", id}});
}

Share Share::克隆() const {
    Share copy = *this;
    copy.SeparatePicturePaths.clear();
    copy.Combined.clear();
    copy.Order.clear();
    copy.UserName = "";
    return copy;
}

Tavo分享::Tavo分享() : 分享人(GameManager::Sl实例->用户账号()) {}

QString Tavo分享::uuid文件夹路径() const {
    const GameManager& app = *GameManager::Sl实例;
    try {
        return safeChild(safeChild(app.Cfg.数据根目录, app.企业版所属账号) + "/分享记录", uuid);
    } catch (const UnsafePath&) {
        return "";
    }
}

} // namespace tavo
