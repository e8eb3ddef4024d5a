#include "toolkit/font_stock.h"

#include "platform/frame_clock.h"
#include "toolkit/theme_values.h"

#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QQuickWindow>
#include <QtGui/private/qfont_p.h>

#include <algorithm>

namespace tavo::ui {
namespace {

/// About a millisecond of work: a character that no engine has measured costs a glyph loaded from the face.
constexpr qsizetype charactersATurn = 32;
/// While a tween runs, a turn waits for a pause between its frames.
constexpr std::chrono::milliseconds busyWait(50);
/// How long after an input the turns wait: what a tap opens has drawn its frames by then.
constexpr qint64 inputPause = 1000;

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
    for (int size = theme.tiny - 2; size <= theme.tabTitle + 2; ++size) {
        fonts.push_back({themeFont(theme.family, size), true});
        fonts.push_back({themeFont(theme.family, size, true), true});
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
    QString added;
    std::ranges::set_difference(given, known_, std::back_inserter(added));
    added.erase(std::ranges::unique(added).begin(), added.end());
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

FontStock::FontStock(QQuickWindow& window, const ThemeValues& theme, const QString& templates)
    : fonts_(scale(theme)), folder_(templates) {
    turn_.setInterval(0);
    connect(&turn_, &QTimer::timeout, this, &FontStock::turn);
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { turn_.start(); }, Qt::SingleShotConnection);
    window.installEventFilter(this);
}

bool FontStock::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->isPointerEvent() || event->type() == QEvent::KeyPress)
        sinceInput_.start();
    return false;
}

void FontStock::turn() {
    const bool busy = FrameClock::instance().busy() || (sinceInput_.isValid() && sinceInput_.elapsed() < inputPause);
    turn_.setInterval(busy ? busyWait : std::chrono::milliseconds(0));
    if (busy)
        return;
    switch (phase_) {
    case Phase::Fonts: return setUpNext();
    case Phase::Texts: return readNext();
    case Phase::Measures: return measureNext();
    case Phase::Done: return turn_.stop();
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
    phase_ = Phase::Texts;
}

void FontStock::readNext() {
    if (!templates_.isEmpty()) {
        QFile file(templates_.takeLast());
        if (file.open(QIODevice::ReadOnly))
            characters_ += charactersOf(QString::fromUtf8(file.readAll()));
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
    while (font_ < fonts_.size() && !fonts_[font_].chinese)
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
