/*
 * Decodes pictures from bytes or files and encodes them as JPEG. The bytes themselves decide the
 * route: those with the HEIF marker go to a library resolved at run time, the others to Qt's
 * reader, and both results end in the same fit to the bound. Reading a file and loading on a
 * worker are thin layers over that one path. A failed decode travels through as a null picture,
 * while a failed encode throws.
 */
#include "platform/picture.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/worker.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLibrary>
#include <QPainter>

#include <libheif/heif.h>

namespace tavo {

namespace {

// At four bytes a pixel, 16384 × 8192 × 4 bytes is exactly 512 MiB.
constexpr int largestPictureMegabytes = 512; // Room for a 16384 × 8192 panorama.

/// The HEIF library, loaded when the first such picture is decoded. With its codecs it takes milliseconds to load and
/// to start, which every start of the app would otherwise wait for before its first frame.
struct Heif {
    // decltype takes each signature from the header without using the function, so these fields do
    // not require linking to the library.
    decltype(&::heif_context_alloc) heif_context_alloc = nullptr;
    decltype(&::heif_context_free) heif_context_free = nullptr;
    decltype(&::heif_context_read_from_memory_without_copy) heif_context_read_from_memory_without_copy = nullptr;
    decltype(&::heif_context_get_primary_image_handle) heif_context_get_primary_image_handle = nullptr;
    decltype(&::heif_image_handle_release) heif_image_handle_release = nullptr;
    decltype(&::heif_image_handle_has_alpha_channel) heif_image_handle_has_alpha_channel = nullptr;
    decltype(&::heif_decode_image) heif_decode_image = nullptr;
    decltype(&::heif_image_release) heif_image_release = nullptr;
    decltype(&::heif_image_get_plane_readonly) heif_image_get_plane_readonly = nullptr;
    decltype(&::heif_image_get_width) heif_image_get_width = nullptr;
    decltype(&::heif_image_get_height) heif_image_get_height = nullptr;

    /// Null when the library or one of its functions is missing.
    static const Heif* instance() {
        // The static runs load once, even when several workers arrive together. A failure is kept
        // as well, so a missing library is logged once and not searched for again.
        static const std::optional<Heif> loaded = load();
        return loaded ? &*loaded : nullptr;
    }

private:
    static std::optional<Heif> load() {
        // The 1 asks for that major version. The resolved pointers outlive this object, because
        // destroying a QLibrary does not unload the library.
        QLibrary library("heif", 1);
        bool complete = true;
        // decltype of the parameter is a reference, which has to be stripped to get the pointer
        // type for the cast. One null result keeps complete false for good.
        const auto resolve = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            complete = complete && function;
        };
        Heif heif;
        decltype(&::heif_init) init = nullptr;
// Field and symbol come from one word, so they cannot drift apart.
#define TAVO_RESOLVE(name) resolve(heif.name, #name)
        resolve(init, "heif_init");
        TAVO_RESOLVE(heif_context_alloc);
        TAVO_RESOLVE(heif_context_free);
        TAVO_RESOLVE(heif_context_read_from_memory_without_copy);
        TAVO_RESOLVE(heif_context_get_primary_image_handle);
        TAVO_RESOLVE(heif_image_handle_release);
        TAVO_RESOLVE(heif_image_handle_has_alpha_channel);
        TAVO_RESOLVE(heif_decode_image);
        TAVO_RESOLVE(heif_image_release);
        TAVO_RESOLVE(heif_image_get_plane_readonly);
        TAVO_RESOLVE(heif_image_get_width);
        TAVO_RESOLVE(heif_image_get_height);
#undef TAVO_RESOLVE
        if (!complete) {
            logError("HEIF pictures cannot be read: {0}", library.errorString());
            return std::nullopt;
        }
        init(nullptr);
        return heif;
    }
};

// Object differs from T where a release function takes a pointer to const.
template <typename T, typename Object = T>
using Released = std::unique_ptr<T, void (*)(Object*)>;

/// The library applies the file's own turn and mirror.
Picture decodeHeif(const QByteArray& bytes) {
    const Heif* heif = Heif::instance();
    if (!heif)
        return {};
    // The owners are destroyed in reverse order: image, handle, then context.
    const Released<heif_context> context(heif->heif_context_alloc(), heif->heif_context_free);
    // The context reads the caller's bytes in place, so they must stay alive and unchanged until
    // it is freed. A code other than zero is an error.
    if (heif->heif_context_read_from_memory_without_copy(context.get(), bytes.data(), bytes.size(), nullptr).code)
        return {};

    heif_image_handle* primary = nullptr;
    if (heif->heif_context_get_primary_image_handle(context.get(), &primary).code)
        return {};
    const Released<heif_image_handle, const heif_image_handle> handle(primary, heif->heif_image_handle_release);

    heif_image* decoded = nullptr;
    // Interleaved RGBA puts all channels, alpha included, into the single plane fetched below.
    if (heif->heif_decode_image(primary, &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, nullptr).code)
        return {};
    const Released<heif_image, const heif_image> image(decoded, heif->heif_image_release);

    int stride = 0;
    const uchar* pixels = heif->heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    // This only wraps the decoder's memory. The stride is passed on because rows may be padded
    // beyond width × 4 bytes.
    const Picture view(pixels, heif->heif_image_get_width(decoded, heif_channel_interleaved),
                       heif->heif_image_get_height(decoded, heif_channel_interleaved), stride,
                       Picture::Format_RGBA8888);
    // Both target formats differ from the view's, so the conversion allocates pixels of its own.
    // Returning the view itself would leave it pointing at memory that is freed with the image.
    return view.convertToFormat(heif->heif_image_handle_has_alpha_channel(primary)
                                    ? Picture::Format_ARGB32_Premultiplied
                                    : Picture::Format_RGB32);
}

// 4000 × 3000 within 1000 × 1000 gives 1000 × 750. A strip of 10000 × 10 within 100 × 100 would
// round to a height of 0, so each side is raised to at least 1.
QSize sizeWithin(QSize size, QSize bound) {
    if (size.isEmpty() || bound.isEmpty() || size.boundedTo(bound) == size)
        return size;
    return size.scaled(bound, Qt::KeepAspectRatio).expandedTo({1, 1});
}

Picture decodeWithQt(QByteArray bytes, QSize bound) {
    // The limit holds for the whole process, so it is set once, before the first reader is made.
    [[maybe_unused]] static const bool limited = (QImageReader::setAllocationLimit(largestPictureMegabytes), true);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The reader's size and scaled size are those before the turn, so the bound is turned instead.
    // The flag is part of every quarter turn. With a bound of 1000 × 500, a stored 4000 × 3000 is
    // read at 500 × 375 and comes out upright as 375 × 500.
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
    // The temporary painter ends with this statement, before the picture is returned.
    QPainter(&opaque).drawImage(opaque.rect(), picture);
    return opaque;
}

} // namespace

Picture decodePicture(const QByteArray& bytes, QSize bound) {
    // Such a file begins with a four-byte length followed by this marker. Input too short to hold
    // it goes to Qt.
    const bool isHeif = bytes.mid(4, 4) == "ftyp";
    // The HEIF route decodes at full size, and Qt may not know a size before reading, so the bound
    // is applied once more here.
    return fitted(isHeif ? decodeHeif(bytes) : decodeWithQt(bytes, bound), bound);
}

Picture readPicture(const QString& path, QSize bound) {
    QFile file(path);
    return !path.isEmpty() && file.open(QIODevice::ReadOnly) ? decodePicture(file.readAll(), bound) : Picture();
}

Task<Picture> loadPicture(QString path, QSize bound) {
    // The lambda holds its own copies, since the arguments may be gone when the worker runs.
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
    // A null picture has no alpha, passes overWhite unchanged and then fails to save.
    if (!overWhite(picture).save(&buffer, "JPEG", quality))
        throw Error("图片编码失败");
    return buffer.data();
}

Task<> saveJpeg(Picture picture, QString path, int quality) {
    // Encoding finishes before writeFile is called, so a failed encode never reaches the file.
    return onWorker([picture, path, quality] { writeFile(path, encodeJpeg(picture, quality)); });
}

} // namespace tavo
