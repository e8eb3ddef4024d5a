/*
 * Builds the scripts that many paths share. Each factory captures a kind or document and its field
 * names, and gives a function that reads one call's form and answers with text. Form fields are
 * read through `Call`, which throws on a missing one, so a bad request ends in an Error instead of
 * a reply.
 */
#include "services/scripts/script.h"

#include "platform/error.h"
#include "services/record_text.h"
#include "services/store/store.h"

#include <QJsonDocument>

namespace tavo::services {

QString Call::operator[](const QString& name) const {
    if (!fields.contains(name))
        throw Error("missing field " + name);
    return fields[name];
}

QString Call::nonEmpty(const QString& name) const {
    const QString value = (*this)[name];
    if (value.isEmpty())
        throw Error("empty field " + name);
    return value;
}

Script listRecords(RecordKind kind) {
    return [=](const Call& call) { return jsonList(call.store.records.all(kind, call["tel"])); };
}

// The field names are captured as pointers, so they must outlive the script, as string literals
// do. The owner field is read for non-administrators alone, so an administrator's form may leave
// it out.
Script listOwnRecords(RecordKind kind, const char* enterpriseField, const char* ownerField) {
    return [=](const Call& call) {
        const Records& records = call.store.records;
        const bool isAdministrator = call["管理员"].compare(u"True", Qt::CaseInsensitive) == 0;
        return jsonList(isAdministrator ? records.all(kind, call[enterpriseField])
                                        : records.ownedBy(kind, call[enterpriseField], call[ownerField]));
    };
}

Script saveRecord(RecordKind kind, const char* codeField, const char* jsonField) {
    return [=](const Call& call) {
        // One broken record would make the enterprise's whole list unreadable.
        parseObject(call[jsonField]);
        call.store.records.save(kind, call.nonEmpty("tel"), {call.nonEmpty(codeField), call[jsonField]});
        return success;
    };
}

Script deleteRecord(RecordKind kind) {
    return [=](const Call& call) {
        call.store.records.remove(kind, call.nonEmpty("tel"), call["唯一码"]);
        return "删除成功";
    };
}

Script readDocument(Document document, const char* whenUnset) {
    return [=](const Call& call) {
        const QString text = call.store.records.document(document, call["tel"]);
        return text.isEmpty() ? whenUnset : text;
    };
}

Script writeDocument(Document document, const char* jsonField) {
    return [=](const Call& call) {
        // Only a list or an object parses at the top level. Empty text is refused too, so a
        // document is cleared by sending "{}" or "[]".
        if (QJsonDocument::fromJson(call[jsonField].toUtf8()).isNull())
            throw Error("not a JSON list or object");
        call.store.records.setDocument(document, call.nonEmpty("tel"), call[jsonField]);
        return success;
    };
}

} // namespace tavo::services
