// The scripts behind orders, visits, bills, plans and notifications.
#include "platform/error.h"
#include "platform/format.h"
#include "platform/json/value.h"
#include "services/bucket/object_store.h"
#include "services/record_text.h"
#include "services/scripts/script.h"
#include "services/store/store.h"

namespace tavo::services {

namespace {

/// The records come as a list, and carry their codes inside.
Script createRecords(RecordKind kind, const char* codeKey) {
    return [=](const Call& call) {
        for (const json::Value& record : json::Value::parse(call.nonEmpty("json")).elements()) {
            const QString json = record.text();
            const QString code = parseObject(json).value(QString(codeKey)).toString();
            if (code.isEmpty())
                throw Error("a record has no code");
            call.store.records.create(kind, call.nonEmpty("tel"), {code, json});
        }
        return success;
    };
}

// The form's 归属人 is whoever saves the bill, who may be an administrator editing another's.
QString saveBill(const Call& call) {
    const QString owner = parseObject(call["Json"]).value(u"账单所属账号").toString();
    call.store.records.save(RecordKind::Bill, call.nonEmpty("tel"), {call.nonEmpty("唯一码"), call["Json"], owner});
    return success;
}

QString createPlan(const Call& call) {
    parseObject(call["json"]);
    call.store.records.createPlan(call.nonEmpty("tel"), call.nonEmpty("唯一ID"), call["json"]);
    return success;
}

QString completePlan(const Call& call) {
    call.store.records.markPlanUploaded(call["tel"], call["id"]);
    return success;
}

QString deletePlans(const Call& call) {
    for (const QJsonValue code : parseArray(call["list"]))
        call.store.records.remove(RecordKind::Plan, call.nonEmpty("tel"), code.toString());
    return "删除成功";
}

// Written out by hand, because QJsonObject would sort the members.
QString listPlans(const Call& call) {
    QStringList members;
    for (const StoredPlan& plan : call.store.records.plans(call["tel"])) {
        const QJsonObject value{{"Json", plan.json}, {"上传完成", plan.uploaded ? "1" : "0"}};
        members << format("\"{0}\":{1}", members.size(), jsonText(value));
    }
    return '{' + members.join(',') + '}';
}

QString addNotice(const Call& call) {
    return QString::number(call.store.notices.add(parseObject(call["通知json"])));
}

QString listNotices(const Call& call) {
    return jsonText(call.store.notices.all(call["企业tel"]));
}

QString markNoticeRead(const Call& call) {
    call.store.notices.markRead(call["id"].toInt(), call.nonEmpty("已读tel"));
    return success;
}

QString listOfficialPlans(const Call& call) {
    return jsonList(call.store.catalogue.plans());
}

QString listUpdates(const Call& call) {
    return jsonText(call.store.catalogue.updates(call["软件"]));
}

QString listObjects(const Call& call) {
    return call.objects.list(call.nonEmpty("path")).join('?');
}

} // namespace

ScriptTable recordScripts() {
    using enum RecordKind;
    return {
        {"GetHLFA", listOfficialPlans},
        {"Getmuluwenjian", listObjects},
        {"QiYe/Checkforupdates", listUpdates},

        {"QiYe/Notice/AddNotice", addNotice},
        {"QiYe/Notice/GetAllNotice", listNotices},
        {"QiYe/Notice/SetYiDuNotice", markNoticeRead},

        {"QiYe/Save/Get_zongdangqi", listRecords(Schedule)},
        {"QiYe/Save/Up_zongdangqi", createRecords(Schedule, "档期唯一码")},
        {"QiYe/Save/change/xiugaidangqi", saveRecord(Schedule, "唯一码", "json")},
        {"QiYe/Save/change/Deletedangqi", deleteRecord(Schedule)},

        {"QiYe/Save/Get_zongliulanjilu", listRecords(Visit)},
        {"QiYe/Save/Up_zongliulanjilu", createRecords(Visit, "浏览记录唯一码")},
        {"QiYe/Save/change/xiugailiulanjilu", saveRecord(Visit, "唯一码", "json")},
        {"QiYe/Save/change/Deleteliulanjilu", deleteRecord(Visit)},

        {"QiYe/Save/BillFlow/Get_zongZhangDanLiuShui", listOwnRecords(Bill, "tel", "归属人")},
        {"QiYe/Save/BillFlow/SynchronizeBilling", saveBill},
        {"QiYe/Save/BillFlow/DeleteBilling", deleteRecord(Bill)},

        {"QiYe/Save/Get_DiyYeWu", readDocument(Document::Businesses, "{}")},
        {"QiYe/Save/Up_DiyYeWu", writeDocument(Document::Businesses, "Json")},

        {"QiYe/Save/DiyFangAn/Get_DiyFangAn", listPlans},
        {"QiYe/Save/DiyFangAn/CreateDiyFangAn", createPlan},
        {"QiYe/Save/DiyFangAn/Up_DiyFangAnFileIsOK", completePlan},
        {"QiYe/Save/DiyFangAn/SyncDiyFangAn", saveRecord(Plan, "唯一ID", "json")},
        {"QiYe/Save/DiyFangAn/Delete_DiyFangAn", deletePlans},
        {"QiYe/Save/DiyFangAn/Get_DiyGuanFangBiaoQian", readDocument(Document::OfficialTags, "{}")},
        {"QiYe/Save/DiyFangAn/CreateDiyGuanFangBiaoQian", writeDocument(Document::OfficialTags, "json")},
        {"QiYe/Save/DiyFangAn/Get_YinCangFangAn", readDocument(Document::HiddenPlans, "[]")},
        {"QiYe/Save/DiyFangAn/CreateYinCangFangAn", writeDocument(Document::HiddenPlans, "json")},
    };
}

} // namespace tavo::services
