#include "platform/picture.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/worker.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <libheif/heif.h>

namespace tavo {

namespace {

constexpr int largestPictureMegabytes = 512; // Room for a 16384 × 8192 panorama.

template <typename T, auto release>
using Released = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

/// The library applies the file's own turn and mirror.
Picture decodeHeif(const QByteArray& bytes) {
    [[maybe_unused]] static const heif_error initialised = heif_init(nullptr);
    const Released<heif_context, heif_context_free> context(heif_context_alloc());
    if (heif_context_read_from_memory_without_copy(context.get(), bytes.data(), bytes.size(), nullptr).code)
        return {};

    heif_image_handle* primary = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &primary).code)
        return {};
    const Released<heif_image_handle, heif_image_handle_release> handle(primary);

    heif_image* decoded = nullptr;
    if (heif_decode_image(primary, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr).code)
        return {};
    const Released<heif_image, heif_image_release> image(decoded);

    int stride = 0;
    const uchar* pixels = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    const Picture view(pixels, heif_image_get_width(decoded, heif_channel_interleaved),
                       heif_image_get_height(decoded, heif_channel_interleaved), stride, Picture::Format_RGBA8888);
    return view.convertToFormat(heif_image_handle_has_alpha_channel(primary) ? Picture::Format_ARGB32_Premultiplied
                                                                             : Picture::Format_RGB32);
}

QSize sizeWithin(QSize size, QSize bound) {
    if (size.isEmpty() || bound.isEmpty() || size.boundedTo(bound) == size)
        return size;
    return size.scaled(bound, Qt::KeepAspectRatio).expandedTo({1, 1});
}

Picture decodeWithQt(QByteArray bytes, QSize bound) {
    [[maybe_unused]] static const bool limited = (QImageReader::setAllocationLimit(largestPictureMegabytes), true);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        bound.transpose();
    // A JPEG that is shrunk while it is read costs a fraction of the time and memory.
    if (const QSize wanted = sizeWithin(reader.size(), bound); wanted != reader.size())
        reader.setScaledSize(wanted);
    return reader.read();
}

Picture overWhite(const Picture& picture) {
    if (!picture.hasAlphaChannel())
        return picture;
    Picture opaque(picture.size(), Picture::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(opaque.rect(), picture);
    return opaque;
}

} // namespace

Picture decodePicture(const QByteArray& bytes, QSize bound) {
    const bool isHeif = bytes.mid(4, 4) == "ftyp";
    return fitted(isHeif ? decodeHeif(bytes) : decodeWithQt(bytes, bound), bound);
}

Picture readPicture(const QString& path, QSize bound) {
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly) ? decodePicture(file.readAll(), bound) : Picture();
}

Task<Picture> loadPicture(QString path, QSize bound) {
    return onWorker([path, bound] { return readPicture(path, bound); });
}

Picture resized(const Picture& picture, QSize size) {
    if (picture.isNull() || picture.size() == size)
        return picture;
    return picture.scaled(size.expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Picture fitted(const Picture& picture, QSize bound) {
    return resized(picture, sizeWithin(picture.size(), bound));
}

QByteArray encodeJpeg(const Picture& picture, int quality) {
    QBuffer buffer;
    if (!overWhite(picture).save(&buffer, "JPEG", quality))
        throw Error("图片编码失败");
    return buffer.data();
}

Task<> saveJpeg(Picture picture, QString path, int quality) {
    return onWorker([picture, path, quality] { writeFile(path, encodeJpeg(picture, quality)); });
}

} // namespace tavo
