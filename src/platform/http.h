// HTTP requests as tasks. Ending the task aborts the request.
#pragma once

#include "platform/error.h"
#include "platform/ordered_map.h"
#include "platform/task.h"

#include <QUrl>

#include <chrono>
#include <functional>
#include <map>

namespace tavo {

/// The fields of a form, which go out in the order in which they were put in.
using Form = OrderedMap<QString, QString>;

struct TransferProgress {
    qint64 transferred = 0;
    qint64 increment = 0;
    qint64 total = 0;

    double percent() const { return total > 0 ? 100.0 * double(transferred) / double(total) : 0; }
    bool operator==(const TransferProgress&) const = default;
};

/// Called on the main thread, and never after the transfer's task has ended.
using ProgressHandler = std::function<void(TransferProgress)>;

namespace http {

/// By lower-case name.
using Headers = std::map<QByteArray, QByteArray>;

/// In real time, for the whole request. Without one, a request fails only after a minute of silence.
using TimeLimit = std::optional<std::chrono::milliseconds>;

struct Request {
    QByteArray method = "GET";
    QUrl url;
    Headers headers;
    QByteArray body;
    std::optional<QString> bodyFile; ///< Streamed in place of `body`.
    TimeLimit limit;
    ProgressHandler onSent;
    ProgressHandler onReceived;

    /// Takes the response's body piece by piece, in place of `Response::body`. The transfer waits for it.
    std::function<Task<>(QByteArray)> sink;
};

struct Response {
    Headers headers;
    QByteArray body;
};

class Failure : public Error {
public:
    Failure(const QString& message, int status) : Error(message), status(status) {}

    int status; ///< 0 when no answer came.
};

/// Throws `Failure` unless a whole response with a 2xx status arrives. Only http and https are spoken.
Task<Response> send(Request request);

Task<QByteArray> get(QUrl url, TimeLimit limit = {});

/// A field whose value is null, rather than empty, is an error.
Task<QByteArray> postForm(QUrl url, Form form, TimeLimit limit = {});

/// Whether a request has been sent whose task has not yet ended.
bool underWay();

/// A body as UTF-8 text, each character as it came: a byte-order mark at its start stays, which `QString::fromUtf8`
/// would drop. An empty body is an empty text, never a null one.
QString textOf(const QByteArray& body);

} // namespace http

} // namespace tavo
