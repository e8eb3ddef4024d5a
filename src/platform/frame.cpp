#include "platform/frame.h"

#include <QtEndian>

namespace tavo {

QString joinFields(const QStringList& fields) {
    return fields.join(fieldSeparator);
}

QStringList splitFields(const QString& text) {
    return text.split(fieldSeparator);
}

bool holdsSeparator(const QString& text) {
    return text.contains(fieldSeparator);
}

Frame Frame::withText(qint32 kind, const QString& text) {
    return {kind, text.toUtf8()};
}

Frame Frame::withFlag(qint32 kind, bool flag, const QString& text) {
    return {kind, QByteArray(1, flag ? '\1' : '\0') + text.toUtf8()};
}

QString Frame::text() const {
    return QString::fromUtf8(payload);
}

bool Frame::flag() const {
    return !payload.isEmpty() && payload.front() != '\0';
}

QString Frame::textAfterFlag() const {
    return QString::fromUtf8(payload.mid(1));
}

QByteArray Frame::encode() const {
    QByteArray bytes(headerSize, '\0');
    qToLittleEndian(static_cast<qint32>(payload.size()), bytes.data());
    qToLittleEndian(kind, bytes.data() + 4);
    return bytes + payload;
}

void FrameReader::append(QByteArrayView bytes) {
    buffer_.append(bytes);
}

std::optional<Frame> FrameReader::next() {
    if (!hasFrame())
        return std::nullopt;
    Frame frame{integerAt(4), buffer_.sliced(Frame::headerSize, integerAt(0))};
    buffer_.remove(0, Frame::headerSize + frame.payload.size());
    return frame;
}

bool FrameReader::hasFrame() const {
    return size() >= Frame::headerSize && !corrupt() && size() - Frame::headerSize >= integerAt(0);
}

bool FrameReader::corrupt() const {
    return size() >= Frame::headerSize && (integerAt(0) < 0 || integerAt(0) > Frame::maxPayloadSize);
}

qint32 FrameReader::integerAt(qsizetype offset) const {
    return qFromLittleEndian<qint32>(buffer_.constData() + offset);
}

} // namespace tavo
