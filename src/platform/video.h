// A video played into an item of a template, or read frame by frame. The media library comes with the first video, so
// that a start which shows none goes without it.
#pragma once

#include <QImage>
#include <QUrl>

#include <functional>
#include <memory>

class QObject;

namespace tavo {

/// Callbacks run on the main thread and never within a call of this object's own.
class Video {
public:
    Video() = default;
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    virtual ~Video() = default;

    /// Into `output`, a video output of a template, with sound. Without one, the frames are only kept for `frame()`.
    /// Throws `Error` when the media library cannot be loaded.
    static std::unique_ptr<Video> make(QObject* output = nullptr);

    virtual void setSource(const QUrl& source) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void setPosition(qint64 milliseconds) = 0;

    virtual bool playing() const = 0;
    virtual bool stopped() const = 0;
    /// Loading or stalled.
    virtual bool loading() const = 0;
    /// In milliseconds, as are positions.
    virtual qint64 duration() const = 0;
    virtual qint64 position() const = 0;
    /// Frames a second as the file says; 0 when it says nothing.
    virtual double frameRate() const = 0;
    /// The frame shown last, upright; null before the first.
    virtual QImage frame() const = 0;

    /// Whenever the state, the duration or the position changes.
    std::function<void()> changed;
    /// Whenever a frame has come.
    std::function<void()> frameArrived;
    std::function<void(const QString& why)> failed;
};

} // namespace tavo
