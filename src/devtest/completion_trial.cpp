#include "devtest/completion_trial.h"

#include "platform/http.h"
#include "platform/json/value.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace tavo {
namespace {

QByteArray promptFor(const QString& name) {
    return json::writeUtf8(OrderedMap<QString, json::Value>{
        {"prompt", json::Value::of("请为" + name + "这位" + "主持人" + "写一段介绍。")},
        {"temperature", json::Value::of(0.7)},
        {"max_tokens", json::Value::of(2048)},
    });
}

} // namespace

测试GPT::测试GPT() : UiBase("测试/文本补全") {
    start(request());
}

Task<> 测试GPT::request() {
    logError("开始访问");
    try {
        if (settings().completionBase.isEmpty())
            throw Error("缺少设置 completion/address");
        const http::Request request{
            .method = "POST",
            .url = QUrl(settings().completionBase + "/v1/engines/" + "text-davinci-002" + "/completions"),
            .headers = {{"content-type", "application/json; charset=utf-8"},
                        {"authorization", "Bearer " + settings().completionKey.toUtf8()}},
            .body = promptFor("林一鸣"),
        };
        logError("等待");
        const QString text = http::textOf((co_await http::send(request)).body);
        reply_.setText(text);
        logError(text);
        logError("结束");
    } catch (const std::exception& error) {
        reply_.setText(messageOf(error));
        logError(messageOf(error));
    }
}

} // namespace tavo
