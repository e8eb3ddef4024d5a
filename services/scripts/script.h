// What a server script is: a function from a form to a reply text.
#pragma once

#include "services/http_message.h"

#include <functional>
#include <vector>

namespace tavo::services {

class ObjectStore;
struct Store;

/// One request. A missing field, like any Error that leaves a script, is answered with a failure status.
struct Call {
    Store& store;
    const ObjectStore& objects;
    const FormFields& fields;

    /// The field, which may be empty.
    QString operator[](const QString& name) const;
    QString nonEmpty(const QString& name) const;
};

using Script = std::function<QString(const Call&)>;

/// Scripts by their paths, which are given without the leading "Zvtavo/" and the closing ".php".
using ScriptTable = std::vector<std::pair<QString, Script>>;

/// The app looks for this word in a reply, so no refusal may hold it: none repeats what it was sent.
inline constexpr const char* success = "成功";

ScriptTable recordScripts();
ScriptTable peopleScripts();
ScriptTable storefrontScripts();

// The scripts that many paths share. Unless told otherwise, they find the enterprise in the field "tel".
enum class RecordKind;
enum class Document;
Script listRecords(RecordKind kind);
/// An administrator gets everyone's.
Script listOwnRecords(RecordKind kind, const char* enterpriseField, const char* ownerField);
Script saveRecord(RecordKind kind, const char* codeField, const char* jsonField);
Script deleteRecord(RecordKind kind);
/// `whenUnset` is an empty JSON value rather than no text, after which the app would keep what it has.
Script readDocument(Document document, const char* whenUnset);
Script writeDocument(Document document, const char* jsonField);

} // namespace tavo::services
