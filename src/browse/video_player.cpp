/*
 * Connects a video player to the properties of a view. Playing creates the player, whose change
 * events flow into showState, while the button and the timeline send commands back. Without a
 * player, after a failure to make one or after closing, those commands do nothing.
 */
#include "browse/video_player.h"

#include "platform/error.h"
#include "platform/log.h"

#include <QQuickItem>
#include <QTime>

namespace tavo {
namespace {

QString clockText(qint64 milliseconds) {
    // Adding half a second rounds to the nearest one: 61,499 ms shows 01:01 and 61,500 ms shows
    // 01:02.
    const QTime time = QTime(0, 0).addSecs(static_cast<int>((milliseconds + 500) / 1000));
    return time.toString(time.hour() > 0 ? "h:mm:ss" : "mm:ss");
}

} // namespace

VideoPlayer::VideoPlayer(const ui::Item& view) : view_(view), timeline_(view.child("BottomRow/Timeline")) {
    ui::Button(view_.child("播放暂停")).onClick([this] { togglePlaying(); });
    timeline_.on("moved", [this] { seek(timeline_.get("value").toDouble()); });
}

VideoPlayer::~VideoPlayer() {
    close();
}

void VideoPlayer::play(const QUrl& source) {
    view_.set("source", source);
    if (source.isEmpty())
        return view_.set("failed", true);

    const auto fail = [this](const QString& why) {
        logError("视频播放失败：{0}", why);
        view_.set("failed", true);
    };
    try {
        player_ = Video::make(view_.child("画面").quickItem());
    } catch (const std::exception& error) {
        return fail(messageOf(error));
    }
    // Both callbacks are set before the source, so that early events and errors find them.
    player_->changed = [this] { showState(); };
    player_->failed = fail;
    player_->setSource(source);
    player_->play();
}

void VideoPlayer::close() {
    player_.reset();
}

void VideoPlayer::togglePlaying() {
    if (player_)
        player_->playing() ? player_->pause() : player_->play();
}

void VideoPlayer::seek(double fraction) {
    if (!player_)
        return;
    if (player_->stopped())
        player_->pause(); // A stopped player shows no frames.
    // The timeline gives a fraction from the start: 0.25 of 80,000 ms seeks to 20,000 ms.
    player_->setPosition(qRound64(fraction * static_cast<double>(player_->duration())));
}

void VideoPlayer::showState() const {
    const qint64 duration = player_->duration();
    // The upper bound is kept at 0 or more, since clamp needs its bounds in order even if the
    // duration is negative.
    const qint64 position = std::clamp<qint64>(player_->position(), 0, std::max<qint64>(duration, 0));
    view_.set("loading", player_->loading());
    view_.set("playing", player_->playing());
    view_.set("time", clockText(position) + " / " + clockText(duration));
    // While the handle is held, playback must not pull it away from the finger. A duration of zero
    // puts it at the start instead of dividing by zero.
    if (!timeline_.get("pressed").toBool())
        timeline_.set("value", duration > 0 ? static_cast<double>(position) / static_cast<double>(duration) : 0);
}

} // namespace tavo
