// The scripts behind shares and the mini-program storefront.
#include "services/record_text.h"
#include "services/scripts/script.h"
#include "services/store/store.h"

namespace tavo::services {

namespace {

// The JSON is parsed only as a check, and the text is stored as it was sent. The third value, from
// "人员tel", is the owner that the listing script for shares reads under the same field name.
QString saveShare(const Call& call) {
    parseObject(call["Json"]);
    call.store.records.save(RecordKind::Share, call.nonEmpty("企业tel"),
                            {call.nonEmpty("唯一码"), call["Json"], call["人员tel"]});
    return success;
}

QString publishStorefront(const Call& call) {
    parseObject(call["json"]);
    call.store.records.setDocument(Document::Storefront, call.nonEmpty("tel"), call["json"]);
    return success;
}

// The reply is a bare list, so the app must know the texts by position: 0 is the name, 3 the
// phone, 5 the background. A key that is absent or not a string becomes an empty text, which keeps
// the list at six even when nothing has been published.
QString storefrontInfo(const Call& call) {
    const QString published = call.store.records.document(Document::Storefront, call["tel"]);
    const QJsonObject storefront = published.isEmpty() ? QJsonObject() : parseObject(published);
    QJsonArray texts;
    for (const char* key : {"name", "introduce", "address", "tel", "ads_logo", "ads_bg"})
        texts << storefront[key].toString();
    return jsonText(texts);
}

// `writeDocument` accepts only JSON lists and objects, so a plain time needs a script of its own.
QString savePublishTime(const Call& call) {
    call.store.records.setDocument(Document::StorefrontTime, call.nonEmpty("tel"), call["time"]);
    return success;
}

QString listLikes(const Call& call) {
    return jsonText(call.store.visitors.likes(call["btel"]));
}

QString listVisitors(const Call& call) {
    // "7;;9;7" asks for 7 and 9.
    QStringList ids = call["ids"].split(';', Qt::SkipEmptyParts);
    ids.removeDuplicates();
    return jsonText(call.store.visitors.find(ids));
}

} // namespace

// A script that saves and the one that reads it back must name the same kind or document, since
// nothing else connects the two paths.
ScriptTable storefrontScripts() {
    using enum Document;
    return {
        {"QiYe/Save/SmallRoutine/Get_FenXiang", listOwnRecords(RecordKind::Share, "企业tel", "人员tel")},
        {"QiYe/Save/SmallRoutine/SyncFenXiang", saveShare},

        {"QiYe/Save/Get_zongSRFangAn", listRecords(RecordKind::StorefrontPlan)},
        {"QiYe/Save/SmallRoutine/SyncSRFangAn", saveRecord(RecordKind::StorefrontPlan, "小程序方案id", "Json")},
        {"QiYe/Save/SmallRoutine/DeleteSRFangAn", deleteRecord(RecordKind::StorefrontPlan)},
        {"QiYe/Save/SmallRoutine/Get_zongSRFangAnPaiXu", readDocument(StorefrontOrder, "{}")},
        {"QiYe/Save/SmallRoutine/SyncSRFangAnPaiXu", writeDocument(StorefrontOrder, "Json")},
        {"QiYe/Save/SmallRoutine/Get_SRBiaoQian", readDocument(StorefrontTags, "{}")},
        {"QiYe/Save/SmallRoutine/SyncSRBiaoQian", writeDocument(StorefrontTags, "Json")},
        {"QiYe/Save/SmallRoutine/Get_SRtime", readDocument(StorefrontTime, "")},
        {"QiYe/Save/SmallRoutine/SyncSRtime", savePublishTime},
        {"QiYe/Save/SmallRoutine/Get_SRinfo", storefrontInfo},

        {"sr/syncsr", publishStorefront},
        {"sr/GetLikes", listLikes},
        {"sr/GetUserinfo", listVisitors},
    };
}

} // namespace tavo::services
