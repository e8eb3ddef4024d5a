/*
 * Turns an encoded picture into another by a textual list of steps. The picture is decoded once,
 * each step changes the shared `Output` in the order of the text, and the result is encoded once
 * at the end. So resizing works on the result of earlier resizing, while of several qualities or
 * formats the last one counts.
 */
#include "services/bucket/image_process.h"

#include "platform/error.h"
#include "platform/picture.h"

#include <QBuffer>
#include <QMap>

namespace tavo::services {
namespace {

constexpr int maxSide = 16384;

struct Output {
    Picture picture;
    bool png = false;
    // Used for JPEG only.
    int quality = 90;
};

/// One step, as in "resize,m_fill,w_300".
class Step {
public:
    explicit Step(const QString& text) : text_(text) {
        // The first part is the name, so it is skipped. "w_300" is stored as "w" with "300", and a
        // bare "jpg" as "jpg" with no value, which `has` still finds.
        for (const QString& parameter : text.split(',').sliced(1))
            parameters_.insert(parameter.section('_', 0, 0), parameter.section('_', 1));
    }

    QString name() const { return text_.section(',', 0, 0); }
    bool has(const QString& parameter) const { return parameters_.contains(parameter); }
    QString text(const QString& parameter) const { return parameters_.value(parameter); }
    Error invalid() const { return Error("Invalid processing step: " + text_); }

    int number(const QString& parameter, int most) const {
        // A missing or unreadable number converts to 0 and is refused by the same check as one out
        // of range.
        const int value = text(parameter).toInt();
        if (value < 1 || value > most)
            throw invalid();
        return value;
    }

private:
    QString text_;
    QMap<QString, QString> parameters_;
};

Picture shrunk(const Picture& picture, double factor) {
    return factor < 1 ? resized(picture, picture.size() * factor) : picture;
}

/// The largest centred part that has the proportions of `size`, at no more than that size.
Picture filled(const Picture& picture, QSize size) {
    // For a picture of 1000 x 600 and a size of 300 x 300 the part is 600 x 600 and starts 200
    // pixels from the left. Extreme proportions could round a side to 0, so at least one pixel is
    // kept.
    const QSize part = size.scaled(picture.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QSize margins = (picture.size() - part) / 2;
    const Picture centre = picture.copy(QRect(QPoint(margins.width(), margins.height()), part));
    return part.width() > size.width() ? resized(centre, size) : centre;
}

Picture resizedBy(const Picture& picture, const Step& step) {
    // A percentage: "p_50" halves both sides, and anything from 100 up leaves the picture as it
    // is.
    if (step.has("p"))
        return shrunk(picture, step.number("p", 1000) / 100.0);
    if (step.text("m") == "fill")
        return filled(picture, {step.number("w", maxSide), step.number("h", maxSide)});
    if (step.has("m") || (!step.has("w") && !step.has("h")))
        throw step.invalid();
    // A side that was not asked for gets the ratio 1. For 1000 x 600 and "w_500" the ratios are
    // 0.5 and 1, and the smaller gives 500 x 300.
    const double width = step.has("w") ? step.number("w", maxSide) : picture.width();
    const double height = step.has("h") ? step.number("h", maxSide) : picture.height();
    return shrunk(picture, std::min(width / picture.width(), height / picture.height()));
}

void apply(const Step& step, Output& output) {
    const QString name = step.name();
    if (name == "resize")
        output.picture = resizedBy(output.picture, step);
    else if (name == "quality")
        output.quality = step.number("q", 100);
    else if (name == "format" && (step.has("jpg") || step.has("png")))
        output.png = step.has("png");
    // Decoding has turned the picture upright already, and "sharpen,1" is too weak to see.
    else if (name != "auto-orient" && name != "sharpen")
        throw step.invalid();
}

QByteArray encode(const Output& output) {
    if (!output.png)
        return encodeJpeg(output.picture, output.quality);
    QBuffer buffer;
    output.picture.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

QByteArray processImage(const QByteArray& encoded, const QString& process) {
    // A PNG stays a PNG unless a format step says otherwise, and everything else becomes a JPEG.
    Output output{.picture = decodePicture(encoded), .png = encoded.startsWith("\x89PNG")};
    if (output.picture.isNull())
        throw Error("The object is not a picture");
    // "image/resize,w_850?x-oss-process=image/quality,q_90" gives two suffixes, and each must
    // start with "image/" itself.
    for (const QString& suffix : process.split("?x-oss-process=")) {
        if (!suffix.startsWith("image/"))
            throw Error("Unknown processing: " + suffix);
        for (const QString& step : suffix.split('/').sliced(1))
            apply(Step(step), output);
    }
    return encode(output);
}

} // namespace tavo::services
