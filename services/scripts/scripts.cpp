/*
 * Maps normalized paths to scripts once, at construction, and then answers each request in three
 * steps: the form is decoded, the method checked and the script run. `run` can also be called
 * directly with fields, and then no method is checked.
 */
#include "services/scripts/scripts.h"

#include "platform/error.h"
#include "services/store/store.h"

namespace tavo::services {

namespace {

// Both the table's keys and the requested paths pass through here, so "/ZVTAVO//sr/GetLikes.php"
// finds "zvtavo/sr/getlikes.php".
QString normalized(const QString& path) {
    return path.toLower().split('/', Qt::SkipEmptyParts).join('/');
}

} // namespace

std::optional<QList<std::pair<QString, QString>>> requestFields(const HttpRequest& request) {
    QList<std::pair<QString, QString>> fields;
    // Parsing piece by piece keeps the order and the repeated names, which one parsed map would
    // lose.
    for (const QByteArray& encoded : request.query.split('&') + request.body.split('&')) {
        const auto field = parseForm(encoded);
        if (!field)
            return std::nullopt;
        if (!field->isEmpty())
            fields.emplace_back(field->firstKey(), field->first());
    }
    return fields;
}

Scripts::Scripts(Store& store, const ObjectStore& objects) : store_(store), objects_(objects) {
    for (const ScriptTable& table : {recordScripts(), peopleScripts(), storefrontScripts()}) {
        for (const auto& [name, script] : table)
            byPath_[normalized("Zvtavo/" + name + ".php")] = script;
    }
}

HttpResponse Scripts::respond(const HttpRequest& request) {
    const auto fields = requestFields(request);
    if (!fields)
        return HttpResponse::text("malformed form", 400);
    // Only the likes are fetched by GET. Anything else would let a link or a picture on a web page change data.
    if (request.method != "POST" && normalized(request.path) != "zvtavo/sr/getlikes.php")
        return HttpResponse::text("POST only", 405);
    return run(request.path, *fields);
}

HttpResponse Scripts::run(const QString& path, const QList<std::pair<QString, QString>>& fields) {
    const Script script = byPath_.value(normalized(path));
    if (!script)
        return HttpResponse::text("no such script", 404);
    FormFields form;
    // A repeated name keeps its last value, so a field of the body wins over the same one in the
    // query.
    for (const auto& [name, value] : fields)
        form[name] = value;
    try {
        QString reply;
        // The reply is sent only once the transaction has ended, so no success is reported for
        // writes still pending.
        store_.database.transaction([&] { reply = script({store_, objects_, form}); });
        return HttpResponse::text(reply);
    } catch (const Error& error) {
        return HttpResponse::text(messageOf(error), 400);
    }
}

} // namespace tavo::services
