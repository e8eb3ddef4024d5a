#include "toolkit/font_stock.h"

#include "platform/frame_clock.h"
#include "platform/http.h"
#include "platform/worker.h"
#include "toolkit/frame_pacer.h"
#include "toolkit/gesture_router.h"
#include "toolkit/theme_values.h"

#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QtGui/private/qfont_p.h>

#include <algorithm>

namespace tavo::ui {
namespace {

/// About a millisecond of work: a character that no engine has measured costs a glyph loaded from the face.
constexpr qsizetype charactersATurn = 32;
/// While the window draws, a turn waits for a pause between its frames.
constexpr std::chrono::milliseconds busyWait(50);
/// A window that drew a frame within this many of its intervals is drawing: a tween, a flick's momentum or a
/// spinner asks for the next one, and the turn would delay it.
constexpr int framesDrawing = 2;
/// How long after an input the turns wait, for the next input of a series: a double tap, a run of taps, a word typed.
/// What an input starts that a frame waits for (a tween, a request, a worker's decoding) is waited for as such.
constexpr qint64 inputPause = 250;

} // namespace

QFont themeFont(const QString& family, int size, bool bold) {
    QFont font;
    font.setFamily(family);
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

std::vector<FontStock::Font> FontStock::scale(const ThemeValues& theme) {
    std::vector<Font> fonts;
    // Between the small and the body: the size that most rows' values and the buttons in them set.
    const auto regular = {theme.tiny, theme.small, theme.small + 1, theme.body};
    const auto bold = {theme.small, theme.body, theme.cardTitle, theme.pageTitle};
    for (int size = theme.tiny - 2; size <= theme.tabTitle + 2; ++size) {
        fonts.push_back({themeFont(theme.family, size), true, std::ranges::count(regular, size) != 0});
        fonts.push_back({themeFont(theme.family, size, true), true, std::ranges::count(bold, size) != 0});
    }
    for (int size = theme.tiny; size <= theme.tabTitle + 2; ++size)
        fonts.push_back({themeFont(theme.iconFamily, size), false});
    return fonts;
}

QString FontStock::charactersOf(const QString& templateText) {
    QString characters;
    bool quoted = false;
    for (const QChar c : templateText) {
        if (c == '"' || c == '\n')
            quoted = c == '"' && !quoted;
        else if (quoted && c.isPrint() && !c.isSurrogate() && !characters.contains(c))
            characters += c;
    }
    return characters;
}

QString FontStock::charactersOfJson(const QString& json) {
    QString escaped;
    const QStringView text(json);
    for (qsizetype at = text.indexOf(u"\\u"); at >= 0 && at + 6 <= text.size(); at = text.indexOf(u"\\u", at + 2)) {
        qsizetype backslashes = 1;
        while (at - backslashes >= 0 && text[at - backslashes] == '\\')
            ++backslashes;
        bool hex = false;
        const ushort code = text.mid(at + 2, 4).toUShort(&hex, 16);
        // An even number of backslashes writes one, and the `u` after it is a letter. Surrogates are left out as
        // they are in the text itself.
        if (hex && backslashes % 2 == 1)
            escaped += QChar(code);
    }
    return distinctCharacters(json + escaped);
}

QString FontStock::distinctCharacters(const QString& text) {
    std::vector<bool> seen(0x10000);
    for (const QChar c : text)
        seen[c.unicode()] = true;
    QString characters;
    for (char16_t c = ' '; c != 0xffff; ++c) {
        if (seen[c] && QChar(c).isPrint() && !QChar(c).isSurrogate())
            characters += QChar(c);
    }
    return characters;
}

void FontStock::measureAlso(const QString& characters) {
    QString given = characters;
    std::ranges::sort(given);
    given.erase(std::ranges::unique(given).begin(), given.end());
    QString added;
    std::ranges::set_difference(given, known_, std::back_inserter(added));
    if (added.isEmpty())
        return;
    QString known;
    std::ranges::set_union(known_, added, std::back_inserter(known));
    known_ = known;
    waiting_ += added;
    if (phase_ == Phase::Done)
        startPass();
}

void FontStock::startPass() {
    characters_ = std::exchange(waiting_, {});
    font_ = 0;
    from_ = 0;
    phase_ = Phase::Measures;
    turn_.start();
}

FontStock::FontStock(QQuickWindow& window, const ThemeValues& theme, const GestureRouter* gestures,
                     const QString& templates, const QString& texts)
    : fonts_(scale(theme)), folder_(templates), texts_(texts), window_(&window), gestures_(gestures) {
    turn_.setInterval(0);
    connect(&turn_, &QTimer::timeout, this, &FontStock::turn);
    const double rate = window.screen() ? window.screen()->refreshRate() : 60;
    frameInterval_ = std::chrono::milliseconds(int(1000 / (rate > 0 ? rate : 60)) + 1);
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { turn_.start(); }, Qt::SingleShotConnection);
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { sinceFrame_.start(); });
    // An input method speaks to the focused item, not to its window, so the application's events are watched.
    qApp->installEventFilter(this);
}

bool FontStock::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->isPointerEvent() || event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod)
        sinceInput_.start();
    return false;
}

bool FontStock::waitedOn() const {
    // What changes without an input, as a page that a message opens, waits for Qt's timer to draw it.
    const bool drawing = (sinceFrame_.isValid() && sinceFrame_.elapsed() < framesDrawing * frameInterval_.count()) ||
                         (window_ && frameAwaited(*window_));
    return drawing || FrameClock::instance().busy() || (gestures_ && gestures_->engaged()) ||
           (sinceInput_.isValid() && sinceInput_.elapsed() < inputPause) || workersBusy() || http::underWay();
}

void FontStock::turn() {
    if (phase_ == Phase::Done)
        return turn_.stop();
    const bool busy = waitedOn();
    turn_.setInterval(busy ? busyWait : std::chrono::milliseconds(0));
    if (busy)
        return;
    switch (phase_) {
    case Phase::Fonts: return setUpNext();
    case Phase::Texts: return readNext();
    case Phase::Measures: return measureNext();
    case Phase::Done: break;
    }
}

// A text has an engine for its Latin letters, digits and signs and one for its Chinese; the two share the face at
// that size, and setting that up is what costs. Holding the font holds its engines, and so keeps them, and the widths
// of the characters that they have measured, in the cache.
void FontStock::setUpNext() {
    const Font& next = fonts_[next_];
    const QFontPrivate* font = QFontPrivate::get(next.font);
    font->engineForScript(QChar::Script_Common);
    if (next.chinese)
        font->engineForScript(QChar::Script_Han);
    if (++next_ < fonts_.size())
        return;
    for (QDirIterator file(folder_, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        templates_ += file.next();
    for (QDirIterator file(texts_, {"*.txt"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        templates_ += file.next();
    phase_ = Phase::Texts;
}

void FontStock::readNext() {
    if (!templates_.isEmpty()) {
        QFile file(templates_.takeLast());
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QString text = QString::fromUtf8(file.readAll());
        characters_ += file.fileName().endsWith(".txt") ? distinctCharacters(text) : charactersOf(text);
        return;
    }
    QString characters;
    for (char c = ' '; c <= '~'; ++c)
        characters += QLatin1Char(c);
    characters += std::exchange(characters_, {});
    // The templates' characters go first, and those given meanwhile after them.
    const QString given = std::exchange(waiting_, {});
    known_.clear();
    measureAlso(characters);
    measureAlso(given);
    startPass();
}

// Laid out as a text lays its characters out, each in the engine of its script.
void FontStock::measureNext() {
    while (font_ < fonts_.size() && !fonts_[font_].measured)
        ++font_;
    if (font_ == fonts_.size()) {
        if (!waiting_.isEmpty())
            return startPass();
        phase_ = Phase::Done;
        characters_.clear();
        characters_.squeeze();
        return;
    }
    QFontMetricsF(fonts_[font_].font).horizontalAdvance(characters_.mid(from_, charactersATurn));
    from_ += charactersATurn;
    if (from_ >= characters_.size()) {
        from_ = 0;
        ++font_;
    }
}

} // namespace tavo::ui
