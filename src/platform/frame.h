// The socket's wire format, shared by the app and the local services: length, kind, payload.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace tavo {

/// Stands between the text fields of one payload.
inline const QString fieldSeparator = QStringLiteral("<qopterbavumd482>");

/// The login refusal of an account without a usable enterprise.
inline const QString noEnterpriseRefusal = QStringLiteral("未加入企业");

QString joinFields(const QStringList& fields);
QStringList splitFields(const QString& text);

/// Whether the text would fall apart into several fields. Typed text is checked with this before it is sent.
bool holdsSeparator(const QString& text);

struct Frame {
    static constexpr qsizetype headerSize = 8;
    static constexpr qsizetype maxPayloadSize = qsizetype{64} * 1024 * 1024;

    qint32 kind = 0;
    QByteArray payload;

    static Frame withText(qint32 kind, const QString& text);

    /// A reply: one byte for success, then the text.
    static Frame withFlag(qint32 kind, bool flag, const QString& text);

    QString text() const;
    bool flag() const;
    QString textAfterFlag() const;

    /// The payload's length and the kind, each a little-endian 32-bit integer, then the payload.
    QByteArray encode() const;

    bool operator==(const Frame&) const = default;
};

/// Cuts a stream of bytes into frames.
class FrameReader {
public:
    void append(QByteArrayView bytes);

    /// Takes the oldest frame, if all of it has arrived.
    std::optional<Frame> next();

    bool hasFrame() const;

    /// Whether the oldest header gives an impossible length. Nothing after it can be read: close the connection.
    bool corrupt() const;

    /// How many bytes have arrived and not been taken.
    qsizetype size() const { return buffer_.size(); }

private:
    qint32 integerAt(qsizetype offset) const;

    QByteArray buffer_;
};

} // namespace tavo
