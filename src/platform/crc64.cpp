/*
 * Runs bytes through liblzma's CRC-64, passing the running value back in, so that pieces give the
 * same sum as the whole.
 */
#include "platform/crc64.h"

#include "platform/error.h"
#include "platform/format.h"

#include <QFile>

#include <lzma.h>

namespace tavo {

void Crc64::add(QByteArrayView bytes) {
    value_ = lzma_crc64(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<size_t>(bytes.size()), value_);
}

QString crc64Of(QByteArrayView bytes) {
    Crc64 crc;
    crc.add(bytes);
    return crc.text();
}

QString crc64OfFile(const QString& path) {
    QFile file(path);
    Crc64 crc;
    QByteArray buffer(qsizetype{256} * 1024, Qt::Uninitialized);
    // A failed open counts as a failed read: -1 ends in the throw, while 0 is the file's end.
    qint64 count = file.open(QIODevice::ReadOnly) ? 0 : -1;
    while (count >= 0 && (count = file.read(buffer.data(), buffer.size())) > 0)
        crc.add({buffer.constData(), count});
    if (count < 0)
        throw Error(format("{0}: {1}", path, file.errorString()));
    return crc.text();
}

} // namespace tavo
