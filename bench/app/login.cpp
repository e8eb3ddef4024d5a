/*
 * Compares a login in the app with the bare cost of fetching and parsing the same replies. The
 * login goes first, while the server records the script requests it receives; a coroutine then
 * repeats these one at a time, and the ratio of the two times is the figure. Both are real time,
 * not the CPU time of Stopwatch.
 */
#include "app/measures.h"
#include "app/stopwatch.h"
#include "data/screens.h"
#include "figure.h"
#include "link/scripts.h"
#include "shell/start_up_load.h"

#include <QAbstractEventDispatcher>
#include <QJsonDocument>

namespace tavo::bench {
namespace {

double milliseconds(const QElapsedTimer& time) {
    return static_cast<double>(time.nsecsElapsed()) / 1e6;
}

double timeLogin(LargeDemo& demo) {
    const QPointF button = demo.placeOf("登录");
    // The last time that the event loop woke before the login is when the reply came.
    QElapsedTimer sinceReply;
    // Declared after the timer and so destroyed before it, which ends the connection while the
    // lambda's reference still holds.
    const QObject listener;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &listener, [&] {
        if (!screens().已成功登录)
            sinceReply.start();
    });
    Stopwatch watch;
    watch.tap(button);
    watch.runUntil([] { return StartUpLoad::instance->done(); });
    watch.runToNextFrame();
    return milliseconds(sinceReply);
}

// Takes the requests by value, since the coroutine still reads them after it has been suspended.
Task<> fetchAndParse(QList<services::ScriptRequest> requests, std::optional<double>* result) {
    std::vector<QJsonDocument> replies;
    QElapsedTimer time;
    time.start();
    for (const services::ScriptRequest& request : requests) {
        Form form;
        for (const auto& [name, value] : request.fields)
            form[name] = value;
        const QUrl address(功能相关::scriptAddress(request.path.mid(1)));
        // The documents are kept until the coroutine ends, so freeing them falls outside the time.
        replies.push_back(QJsonDocument::fromJson(co_await http::postForm(address, form)));
    }
    *result = milliseconds(time);
}

} // namespace

double loginAgainstFetch(LargeDemo& demo) {
    demo.fillLoginForm();
    // Leaves the server's record to the login alone.
    demo.server.forgetReceived();
    const double login = timeLogin(demo);
    // Read before the app comes to rest, so that requests made during that wait do not join the
    // list.
    const auto requests = demo.server.scriptRequests();
    Stopwatch().runToRest();

    std::optional<double> fetch;
    Lifetime lifetime;
    lifetime.start(fetchAndParse(requests, &fetch));
    Stopwatch().runUntil([&] { return fetch.has_value(); });
    const double fetched = *fetch; // NOLINT(bugprone-unchecked-optional-access): runUntil has waited for it.
    explain("login", login);
    explain(QString("fetch of %1 replies").arg(requests.size()), fetched);
    return login / fetched;
}

} // namespace tavo::bench
