/*
 * Posts forms to the server scripts and passes each reply's text to the watcher, the completion
 * handler and the awaiting caller, in that order. An exception from the request or from either
 * handler is logged with the address and thrown on.
 */
#include "link/scripts.h"

#include "platform/log.h"
#include "platform/settings.h"

namespace tavo::功能相关 {

namespace {

ReplyHandler& replyWatcher() {
    static ReplyHandler watcher;
    return watcher;
}

} // namespace

void watchReplies(ReplyHandler watcher) {
    replyWatcher() = std::move(watcher);
}

bool watchingReplies() {
    return bool(replyWatcher());
}

Task<QString> 访问Php(QString 不需要服务器的地址, Form 添加键值, ReplyHandler 完成任务, int 超时秒数) {
    const QString address = scriptAddress(不需要服务器的地址);
    try {
        const QString reply = replyText(co_await http::postForm(address, 添加键值, std::chrono::seconds(超时秒数)));
        if (const ReplyHandler& watcher = replyWatcher())
            watcher(reply);
        if (完成任务)
            完成任务(reply);
        co_return reply;
    } catch (const std::exception& error) {
        logError("访问地址: {0} {1}", address, messageOf(error));
        throw;
    }
}

QString scriptAddress(const QString& path) {
    return settings().scriptsBase + '/' + path;
}

QString replyText(const QByteArray& body) {
    // Takes out every mark in the text, not just a leading one.
    return http::textOf(body).remove(QChar::ByteOrderMark);
}

} // namespace tavo::功能相关
