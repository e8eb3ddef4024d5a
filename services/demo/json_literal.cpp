/*
 * Keeps a JSON value as a closure that writes it to a json::Writer, so nothing is laid out until
 * text() runs the outermost closure, which in turn runs those of the values inside it.
 */
#include "services/demo/json_literal.h"

namespace tavo::services::demo {

Json::Json(std::nullptr_t) : write_(&json::Writer::writeNull) {}
Json::Json(bool value) : write_([value](json::Writer& out) { out.writeBool(value); }) {}
Json::Json(int value) : write_([value](json::Writer& out) { out.writeInteger(value); }) {}
Json::Json(double value) : write_([value](json::Writer& out) { out.writeDouble(value); }) {}
Json::Json(const QString& text) : write_([text](json::Writer& out) { out.writeString(text); }) {}
Json::Json(DateTime time) : write_([time](json::Writer& out) { out.writeDateTime(time); }) {}

Json Json::object(Members members) {
    Json result;
    // The closure owns the members and writes them in the order given; a repeated key is handed to
    // the writer twice.
    result.write_ = [members = std::move(members)](json::Writer& out) {
        auto scope = out.beginObject();
        for (const auto& [key, value] : members) {
            out.member(scope, key);
            value.write_(out);
        }
        out.end(scope);
    };
    return result;
}

Json Json::array(std::vector<Json> elements) {
    Json result;
    result.write_ = [elements = std::move(elements)](json::Writer& out) {
        auto scope = out.beginArray();
        for (const Json& element : elements) {
            out.element(scope);
            element.write_(out);
        }
        out.end(scope);
    };
    return result;
}

QString Json::text() const {
    // A new writer for each call, so one value can give its text more than once.
    json::Writer out;
    write_(out);
    return QString::fromUtf8(out.take());
}

} // namespace tavo::services::demo
