// HTTP requests and responses, and their text on the wire.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>

class QFile;
class QTemporaryFile;

namespace tavo::services {

/// Header values by name. The names of a request's headers are in lower case.
using HttpHeaders = QMap<QByteArray, QByteArray>;

using FormFields = QMap<QString, QString>;

struct HttpRequest {
    QByteArray method;
    /// Percent-decoded and otherwise as it was sent: it may hold doubled slashes and dots.
    QString path;
    /// What follows the "?", still encoded.
    QByteArray query;
    HttpHeaders headers;
    /// The body, unless the server spools bodies.
    QByteArray body;
    /// The body, if the server spools bodies; null when there is none.
    std::shared_ptr<QTemporaryFile> spooledBody;
};

struct HttpResponse {
    int status = 200;
    HttpHeaders headers;
    QByteArray body;
    /// An open file that is streamed in place of `body`.
    std::shared_ptr<QFile> file;

    static HttpResponse text(const QString& text, int status = 200);
};

/// The fields of a URL-encoded form or query; nothing if an escape is broken or the text is not UTF-8.
std::optional<FormFields> parseForm(const QByteArray& encoded);

/// Reads a request line and its header lines; nothing if they are malformed.
std::optional<HttpRequest> parseRequestHead(const QByteArray& head);

/// The status line, the headers and the empty line after them.
QByteArray responseHead(const HttpResponse& response);

struct ByteRange {
    qint64 first = 0;
    qint64 length = 0;
};

/// The part of `size` bytes that a Range header asks for, of length 0 if it lies beyond them. Nothing if the header is
/// not one well-formed range: the whole body is sent then.
std::optional<ByteRange> parseRange(const QByteArray& header, qint64 size);

} // namespace tavo::services
