/*
 * Paints a short zoom into the aisle scene and pipes the raw frames to an ffmpeg process, which
 * encodes them as MP4. The scene is painted once; paintFrame then scales it and adds falling
 * petals for a given progress. ffmpeg writes into a temporary folder, so the result is read back
 * before that folder is removed.
 */
#include "platform/error.h"
#include "platform/files.h"
#include "platform/format.h"
#include "services/demo/art/flowers.h"
#include "services/demo/art/photos.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

namespace tavo::services::art {
namespace {

constexpr QSize frameSize(768, 432);
constexpr int framesPerSecond = 24;
constexpr int frameCount = 5 * framesPerSecond;

void paintFrame(QImage& frame, const QImage& scene, const Design& design, double progress) {
    Brush brush(frame, design);
    // Eases in and out: progress 0.5 gives a zoom of 1.275.
    const double zoom = std::lerp(1.0, 1.55, progress * progress * (3 - 2 * progress));
    QRectF target(QPointF(), QSizeF(frameSize) * zoom);
    target.moveCenter(QRectF(frame.rect()).center());
    brush.drawImage(target, scene);
    for (int petal = 0; petal < 70; ++petal) {
        // Only progress differs between frames, so a petal drifts smoothly only if a fresh brush
        // repeats the same draws in the same order.
        const double nearness = brush.between(0.4, 1);
        const double sway = brush.between(0, 2 * pi) + progress * 7;
        const QPointF start = brush.within(QRectF(0, -frame.height(), frame.width(), 2 * frame.height()));
        leaf(brush, start + nearness * QPointF(24 * std::sin(sway), progress * frame.height()), 12 * nearness,
             sway * 70, faded(brush.anyBloom(), 0.9));
    }
}

} // namespace

QByteArray film(const Design& design) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("film.mp4");
    const QString options = format("-v error -f rawvideo -pix_fmt rgb32 -s {0}x{1} -r {2} -i - -c:v libx264 -threads 2 "
                                   "-preset veryfast -crf 27 -g {2} -pix_fmt yuv420p -movflags +faststart",
                                   frameSize.width(), frameSize.height(), framesPerSecond);
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", options.split(' ') << path);
    if (!ffmpeg.waitForStarted(-1))
        throw Error("The demo's videos need ffmpeg: " + ffmpeg.errorString());

    // 1.6 exceeds the largest zoom, 1.55, so the scene is not enlarged beyond its own pixels.
    const QImage scene = photo(design, Shot::Aisle, frameSize * 1.6);
    QImage frame(frameSize, QImage::Format_RGB32);
    for (int index = 0; index < frameCount && ffmpeg.state() == QProcess::Running; ++index) {
        paintFrame(frame, scene, design, double(index) / frameCount);
        ffmpeg.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
        // Draining the pipe after each frame keeps frames from piling up in memory.
        while (ffmpeg.bytesToWrite() > 0 && ffmpeg.waitForBytesWritten(-1)) {
        }
    }
    // The end of input makes ffmpeg finish the file; without it the wait below would not return.
    ffmpeg.closeWriteChannel();
    ffmpeg.waitForFinished(-1);
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        throw Error("ffmpeg failed: " + QString::fromUtf8(ffmpeg.readAllStandardError()));
    return readFile(path);
}

} // namespace tavo::services::art
