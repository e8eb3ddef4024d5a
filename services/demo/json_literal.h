// JSON spelled out in code, and laid out as the app would have written it.
#pragma once

#include "platform/json/writer.h"

#include <functional>
#include <vector>

namespace tavo::services::demo {

class Json {
public:
    using Members = std::vector<std::pair<QString, Json>>;

    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(double value);
    Json(const char* text) : Json(QString(text)) {}
    Json(const QString& text);
    Json(DateTime time);

    static Json object(Members members);
    static Json array(std::vector<Json> elements = {});

    QString text() const;

private:
    Json() = default;

    std::function<void(json::Writer&)> write_;
};

} // namespace tavo::services::demo
