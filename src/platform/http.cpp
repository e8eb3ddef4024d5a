#include "platform/http.h"

#include "platform/format.h"
#include "platform/lifetime.h"
#include "platform/promise.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>

namespace tavo::http {

namespace {

constexpr qint64 pieceBytes = 1 << 20;
constexpr int silenceLimitMs = 60'000;

int exchanges = 0;

QNetworkAccessManager& network() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager;
        // As the application's child it would go too late: its thread cleans up by events, which have ceased by then.
        qAddPostRoutine([] { delete manager; });
    }
    return *manager;
}

QNetworkRequest headOf(const Request& request) {
    if (request.url.scheme() != "http" && request.url.scheme() != "https")
        throw Failure(format("不是网络地址: {0}", request.url.toString()), 0);
    QNetworkRequest head(request.url);
    for (const auto& [name, value] : request.headers)
        head.setRawHeader(name, value);
    if (!request.limit)
        head.setTransferTimeout(silenceLimitMs);
    // A redirect would carry the credentials to whichever host it names.
    if (request.headers.contains("authorization"))
        head.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return head;
}

QNetworkReply* startWithFile(const Request& request, const QString& path) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        throw Failure(format("{0}: {1}", path, file->errorString()), 0);
    QNetworkReply* reply = network().sendCustomRequest(headOf(request), request.method, file.get());
    file.release()->setParent(reply);
    return reply;
}

QNetworkReply* start(const Request& request) {
    if (request.bodyFile)
        return startWithFile(request, *request.bodyFile);
    if (request.method == "GET")
        return network().get(headOf(request));
    if (request.method == "HEAD")
        return network().head(headOf(request));
    return network().sendCustomRequest(headOf(request), request.method, request.body);
}

/// Turns running totals into progress reports.
auto reporter(ProgressHandler handler) {
    return [handler = std::move(handler), before = qint64(0)](qint64 transferred, qint64 total) mutable {
        if (handler && transferred > before) {
            const TransferProgress progress{transferred, transferred - std::exchange(before, transferred), total};
            runLogged([handler, progress] { handler(progress); });
        }
    };
}

/// One request in flight. Its signals are queued, so that no task runs, or ends, inside the reply's own code.
class Exchange {
public:
    explicit Exchange(const Request& request) : reply_(start(request)) {
        ++exchanges;
        if (request.sink)
            reply_->setReadBufferSize(pieceBytes);
        listen(&QNetworkReply::readyRead, [this] { news_.resolve(); });
        listen(&QNetworkReply::finished, [this] { news_.resolve(); });
        listen(&QNetworkReply::uploadProgress, reporter(request.onSent));
        if (request.limit)
            QTimer::singleShot(*request.limit, Qt::PreciseTimer, &listener_, [this] { reply_->abort(); });
    }

    ~Exchange() {
        --exchanges;
        if (reply_) {
            reply_->abort();
            reply_->deleteLater();
        }
    }

    /// The next piece of the body; empty at its end.
    Task<QByteArray> read() {
        while (!reply_->isFinished() && reply_->bytesAvailable() == 0) {
            news_ = {};
            co_await news_;
        }
        throwIfFailed();
        co_return reply_->read(std::min(pieceBytes, reply_->bytesAvailable()));
    }

    qint64 length() const { return reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(); }

    Headers headers() const {
        Headers headers;
        for (const auto& [name, value] : reply_->rawHeaderPairs())
            headers[name.toLower()] = value;
        return headers;
    }

private:
    void listen(auto signal, auto callback) {
        QObject::connect(reply_.data(), signal, &listener_, std::move(callback), Qt::QueuedConnection);
    }

    void throwIfFailed() const {
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply_->error() == QNetworkReply::OperationCanceledError)
            throw Failure("请求超时", 0);
        if (status >= 300) {
            const QString reason = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            throw Failure(format("HTTP {0} {1}", status, reason), status);
        }
        if (reply_->error() != QNetworkReply::NoError)
            throw Failure(reply_->errorString(), 0);
    }

    QPointer<QNetworkReply> reply_;
    Promise<> news_;
    QObject listener_;
};

QByteArray encodeForm(const Form& form) {
    QByteArrayList fields;
    for (const auto& [name, value] : form) {
        if (value.isNull())
            throw Failure(format("表单字段 {0} 没有值", name), 0);
        fields.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    }
    return fields.join('&');
}

} // namespace

Task<Response> send(Request request) {
    Exchange exchange(request);
    auto report = reporter(request.onReceived);
    QByteArray body;
    qint64 received = 0;
    for (QByteArray piece; !(piece = co_await exchange.read()).isEmpty();) {
        if (request.sink)
            co_await request.sink(piece);
        else
            body += piece;
        received += piece.size();
        report(received, exchange.length());
    }
    co_return {exchange.headers(), body};
}

Task<QByteArray> get(QUrl url, TimeLimit limit) {
    co_return (co_await send({.url = url, .limit = limit})).body;
}

Task<QByteArray> postForm(QUrl url, Form form, TimeLimit limit) {
    const Headers headers{{"content-type", "application/x-www-form-urlencoded"}};
    co_return (
        co_await send({.method = "POST", .url = url, .headers = headers, .body = encodeForm(form), .limit = limit}))
        .body;
}

bool underWay() {
    return exchanges > 0;
}

QString textOf(const QByteArray& body) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return body.isEmpty() ? QString("") : QString(utf8.decode(body));
}

} // namespace tavo::http
