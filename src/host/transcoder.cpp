/*
 * Hands a video to an ffmpeg child process and turns its text output into progress and result
 * replies. A request comes in through start(), readReport() follows the output while the process
 * runs, and finish() settles the result. ffmpeg writes to the ".part" name, which is exchanged for
 * the requested one after a clean exit. stop() clears away the process and the partial file,
 * whether the run ended or a new request cut it short.
 */
#include "host/transcoder.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/native.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace tavo {

namespace {

/// ffmpeg turns the frames upright before it scales them, so the long side is found by the frame and not by name.
/// H.264 needs even sides.
QString scaleFilter(QSize size) {
    // Integer division drops an odd pixel: 1081 by 1921 becomes 1080 and 1920. The braces choose
    // the std::minmax that returns values, so the pair does not refer to expired temporaries.
    const auto [shortSide, longSide] = std::minmax({size.width() / 2 * 2, size.height() / 2 * 2});
    // With sides 1920 and 1080, an upright 720 by 1280 frame becomes 1080 wide and 1920 high. The
    // quotes keep the commas of if() from separating filters.
    return format("scale='if(gt(iw,ih),{0},{1})':'if(gt(iw,ih),{1},{0})'", longSide, shortSide);
}

/// The "file:" keeps a name from being taken for an option or a protocol.
QStringList argumentsFor(const QString& source, const QString& output, QSize size) {
    // Without stdin nobody could confirm an overwrite, hence -y. "-f mp4" is needed because
    // ".part" tells ffmpeg nothing about the container.
    return QString("-nostdin -hide_banner -nostats -y -progress pipe:1").split(' ')
           << "-i" << "file:" + source << "-vf" << scaleFilter(size)
           << QString("-c:v libx264 -preset veryfast -b:v 3000k -pix_fmt yuv420p -c:a aac").split(' ') << "-movflags"
           << "+faststart" << "-f" << "mp4" << "file:" + output;
}

} // namespace

Transcoder::Transcoder(NativeMethods& methods, Simulation& simulation) : simulation_(simulation) {
    methods.immediate.add(native::transcoderClass, "压缩视频_q3k",
                          [this](const QString& source, const QString& output, int width, int height) {
                              start(source, output, {width, height});
                          });
}

Transcoder::~Transcoder() {
    stop();
}

void Transcoder::start(const QString& source, const QString& output, QSize size) {
    // Must precede the change of output_, from which stop() derives the partial file to delete.
    stop();
    if (takeFailure(simulation_.failingTranscodes))
        return native::reply("转码结果", "false");

    makeFolder(QFileInfo(output).path());
    output_ = output;
    // Otherwise progress could be measured against the previous video's length.
    seconds_ = 0;
    process_.reset(new QProcess);
    QProcess* process = process_.get();
    // ffmpeg prints the duration and its errors to stderr but the progress to stdout; merged, one
    // loop reads both.
    process->setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(process, &QProcess::readyRead, [this] { readReport(); });
    QObject::connect(process, &QProcess::finished, [this](int code, QProcess::ExitStatus exit) {
        finish(exit == QProcess::NormalExit && code == 0);
    });
    // A process that failed to start emits no finished signal, so the result is settled here.
    // After a crash finished still follows, and finishing here too would reply twice.
    QObject::connect(process, &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
        lastLine_ = process_->errorString();
        if (error == QProcess::FailedToStart)
            finish(false);
    });
    process->start("ffmpeg", argumentsFor(source, unfinishedOutput(), size));
}

void Transcoder::readReport() {
    // "Duration: 00:01:30.50" gives 90.5 seconds; a later "out_time=00:00:45.25" then reports
    // 0.5000. ffmpeg indents the duration line, so the match relies on the trimming below.
    static const QRegularExpression clock(R"(^(Duration: |out_time=)(\d+):(\d\d):([\d.]+))");
    // An incomplete line stays buffered until its rest arrives.
    while (process_->canReadLine()) {
        lastLine_ = QString::fromUtf8(process_->readLine()).trimmed();
        const auto match = clock.match(lastLine_);
        if (!match.hasMatch())
            continue;
        const double seconds =
            (match.captured(2).toDouble() * 60 + match.captured(3).toDouble()) * 60 + match.captured(4).toDouble();
        if (lastLine_.startsWith("Duration"))
            seconds_ = seconds;
        else if (seconds_ > 0)
            native::reply("转码视频进度", QString::number(std::min(seconds / seconds_, 1.0), 'f', 4));
    }
}

void Transcoder::finish(bool succeeded) {
    try {
        // Throwing sends a failed run down the same path as a failed replaceFile: one log entry
        // and one "false".
        if (!succeeded)
            throw Error(lastLine_);
        replaceFile(unfinishedOutput(), output_);
        native::reply("转码结果", "true");
    } catch (const Error& error) {
        logError("转码失败：{0}", messageOf(error));
        native::reply("转码结果", "false");
    }
    stop();
}

void Transcoder::stop() {
    if (!process_)
        return;
    // Disconnecting comes first, or the kill would be reported as a failed transcode. The wait
    // lets ffmpeg let go of the partial file before it is removed.
    process_->disconnect();
    process_->kill();
    process_->waitForFinished();
    process_.reset();
    QFile::remove(unfinishedOutput());
}

} // namespace tavo
