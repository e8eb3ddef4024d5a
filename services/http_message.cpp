/*
 * Turns request heads, forms and Range headers into values, and a response into its head. The
 * request and form parsers return nothing as soon as one part is malformed, so a caller never sees
 * half a result. Paths, form names and form values share one decoder, which runs only after the
 * text has been cut at its separators.
 */
#include "services/http_message.h"

#include <QRegularExpression>

#include <algorithm>
#include <cctype>

namespace tavo::services {
namespace {

bool isHexDigit(char c) {
    // isxdigit is undefined for most negative values, and bytes from 0x80 are negative where char
    // is signed.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

std::optional<QString> percentDecoded(const QByteArray& encoded) {
    // fromPercentEncoding does not report broken escapes, so they are sought first: "%20" passes,
    // "%2" and "%zz" do not.
    for (qsizetype at = encoded.indexOf('%'); at >= 0; at = encoded.indexOf('%', at + 1)) {
        if (at + 2 >= encoded.size() || !isHexDigit(encoded[at + 1]) || !isHexDigit(encoded[at + 2]))
            return std::nullopt;
    }
    const QByteArray bytes = QByteArray::fromPercentEncoding(encoded);
    if (!bytes.isValidUtf8())
        return std::nullopt;
    return bytes.isEmpty() ? QString("") : QString::fromUtf8(QByteArrayView(bytes));
}

std::optional<HttpRequest> parseRequestLine(const QByteArray& line) {
    const QList<QByteArray> words = line.split(' ');
    if (words.size() != 3 || !words[1].startsWith('/') || !words[2].startsWith("HTTP/1."))
        return std::nullopt;
    // The query is cut off before decoding, so an escaped mark stays in the path: "/a%3Fb?c=d"
    // gives "/a?b" and "c=d".
    const qsizetype mark = words[1].indexOf('?');
    const auto path = percentDecoded(mark < 0 ? words[1] : words[1].first(mark));
    if (!path)
        return std::nullopt;
    HttpRequest request{.method = words[0], .path = *path, .query = mark < 0 ? "" : words[1].sliced(mark + 1)};
    if (words[2] == "HTTP/1.0")
        request.headers["connection"] = "close";
    return request;
}

const char* reasonPhrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 416: return "Range Not Satisfiable";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

} // namespace

HttpResponse HttpResponse::text(const QString& text, int status) {
    return {.status = status, .headers = {{"Content-Type", "text/plain; charset=utf-8"}}, .body = text.toUtf8()};
}

std::optional<FormFields> parseForm(const QByteArray& encoded) {
    FormFields fields;
    for (QByteArray& pair : encoded.split('&')) {
        if (pair.isEmpty())
            continue;
        // Has to precede decoding: "a%2Bb+c" becomes "a+b c", while the other order would turn the
        // escaped plus into a space.
        pair.replace('+', ' ');
        // Only the first "=" separates, so "a=b=c" gives the value "b=c".
        const qsizetype equals = pair.indexOf('=');
        const auto name = percentDecoded(equals < 0 ? pair : pair.first(equals));
        const auto value = percentDecoded(equals < 0 ? "" : pair.sliced(equals + 1));
        if (!name || !value)
            return std::nullopt;
        // Of repeated names the last value wins.
        fields.insert(*name, *value);
    }
    return fields;
}

std::optional<HttpRequest> parseRequestHead(const QByteArray& head) {
    const QList<QByteArray> lines = head.trimmed().split('\n');
    auto request = parseRequestLine(lines.first().trimmed());
    if (!request)
        return std::nullopt;
    for (const QByteArray& line : lines.sliced(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return std::nullopt;
        // Repeated headers become one value, so "a" and then "b" read "a,b".
        QByteArray& value = request->headers[line.first(colon).toLower()];
        value += (value.isEmpty() ? "" : ",") + line.sliced(colon + 1).trimmed();
    }
    return request;
}

QByteArray responseHead(const HttpResponse& response) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";
    return head + "\r\n";
}

std::optional<ByteRange> parseRange(const QByteArray& header, qint64 size) {
    // Eighteen digits always fit a qint64, even after the + 1 below. The lookahead rejects
    // "bytes=-", and a list of ranges does not match at all.
    static const QRegularExpression pattern(R"(^bytes=(?!-$)([0-9]{0,18})-([0-9]{0,18})$)");
    const auto match = pattern.match(QString::fromLatin1(header));
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 first = match.captured(1).toLongLong();
    const qint64 last = match.captured(2).toLongLong();
    // A suffix counts from the end: "bytes=-500" gives the last 500 bytes, or all 200 of a body
    // that has only 200.
    if (match.capturedLength(1) == 0) {
        const qint64 length = std::min(last, size);
        return ByteRange{size - length, length};
    }
    const bool openEnded = match.capturedLength(2) == 0;
    if (!openEnded && last < first)
        return std::nullopt;
    // The last position is inclusive, hence the + 1: "bytes=0-99" gives 100 bytes. A start beyond
    // the end, such as 1200 of 1000, would give -200 and is raised to 0.
    const qint64 end = openEnded ? size : std::min(last + 1, size);
    return ByteRange{first, std::max<qint64>(end - first, 0)};
}

} // namespace tavo::services
