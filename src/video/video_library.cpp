// The media library's side of `Video`: the program loads this with its first video.
#include "platform/video.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace tavo {
namespace {

// Works in one of two ways, fixed at construction. With an output it plays picture and sound into
// that object, and `frame` gives a null image. Without one it is silent and collects the frames in
// its own sink, for reading them singly.
class MediaVideo final : public Video {
public:
    explicit MediaVideo(QObject* output) {
        if (output) {
            // The player is the parent and deletes the audio output with itself.
            player_.setAudioOutput(new QAudioOutput(&player_));
            player_.setVideoOutput(output);
        } else {
            sink_ = std::make_unique<QVideoSink>();
            player_.setVideoSink(sink_.get());
        }
        const auto change = [this] {
            // Looked up at each signal, so the callback may be set after construction. It runs
            // directly within the player's signal, unlike the two queued ones below.
            if (changed)
                changed();
        };
        QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, &player_, change);
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_, change);
        QObject::connect(&player_, &QMediaPlayer::durationChanged, &player_, change);
        QObject::connect(&player_, &QMediaPlayer::positionChanged, &player_, change);
        // Queued, since whoever is told goes on to use the player, which must not happen within its own signals.
        QObject::connect(
            &player_, &QMediaPlayer::errorOccurred, &player_,
            [this](QMediaPlayer::Error, const QString& why) {
                if (failed)
                    failed(why);
            },
            Qt::QueuedConnection);
        if (sink_) {
            QObject::connect(
                sink_.get(), &QVideoSink::videoFrameChanged, &player_,
                [this](const QVideoFrame& frame) {
                    // The sink can also report an empty frame, which must not count as an arrival.
                    if (frame.isValid() && frameArrived)
                        frameArrived();
                },
                Qt::QueuedConnection);
        }
    }

    ~MediaVideo() override {
        // Disconnected first, since clearing the source changes the status and would otherwise
        // call `changed` during destruction.
        player_.disconnect();
        player_.setSource({});
    }

    void setSource(const QUrl& source) override { player_.setSource(source); }
    void play() override { player_.play(); }
    void pause() override { player_.pause(); }
    void setPosition(qint64 milliseconds) override { player_.setPosition(milliseconds); }

    bool playing() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
    bool stopped() const override { return player_.playbackState() == QMediaPlayer::StoppedState; }
    // False for a file that could not be loaded as well, so a caller cannot take it as a sign of
    // success.
    bool loading() const override {
        const QMediaPlayer::MediaStatus status = player_.mediaStatus();
        return status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::StalledMedia;
    }
    qint64 duration() const override { return player_.duration(); }
    qint64 position() const override { return player_.position(); }
    // A file without this entry gives 0, upon which `VideoFrames` keeps its default rate.
    double frameRate() const override { return player_.metaData().value(QMediaMetaData::VideoFrameRate).toDouble(); }
    QImage frame() const override { return sink_ ? sink_->videoFrame().toImage() : QImage(); }

private:
    std::unique_ptr<QVideoSink> sink_; // Outlives the player, which draws into it.
    QMediaPlayer player_;
};

} // namespace
} // namespace tavo

// C linkage keeps the symbol's name plain, so it can be looked up by that name when the library is
// loaded at run time. The caller owns the returned object.
extern "C" Q_DECL_EXPORT tavo::Video* tavoMakeVideo(QObject* output) {
    return new tavo::MediaVideo(output);
}
