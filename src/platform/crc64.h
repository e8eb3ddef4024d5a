// The checksum that the storage service keeps for every object: CRC-64/XZ, written as unsigned decimal text.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace tavo {

class Crc64 {
public:
    void add(QByteArrayView bytes);
    QString text() const { return QString::number(value_); }

private:
    quint64 value_ = 0;
};

QString crc64Of(QByteArrayView bytes);

/// Reads the file piece by piece, so it belongs on a worker thread. Throws when the file cannot be read.
QString crc64OfFile(const QString& path);

} // namespace tavo
