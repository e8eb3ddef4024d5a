#include "services/member_list.h"

#include "services/record_text.h"
#include "services/store/enterprises.h"

namespace tavo::services {

QString memberListJson(const Enterprises& enterprises, const QString& enterprise) {
    QJsonArray list;
    for (const Member& member : enterprises.members(enterprise)) {
        list << QJsonObject{{"tel", member.phone},
                            {"企业内昵称", member.nickname},
                            {"企业权限", int(member.role)},
                            {"最后登陆时间", recordTime(member.lastLogin)}};
    }
    return jsonText(list);
}

} // namespace tavo::services
