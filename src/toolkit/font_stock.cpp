#include "toolkit/font_stock.h"

#include "toolkit/theme_values.h"

#include <QQuickWindow>
#include <QtGui/private/qfont_p.h>

namespace tavo::ui {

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

FontStock::FontStock(QQuickWindow& window, const ThemeValues& theme) : fonts_(scale(theme)) {
    turn_.setInterval(0);
    connect(&turn_, &QTimer::timeout, this, &FontStock::setUpNext);
    connect(&window, &QQuickWindow::frameSwapped, this, [this] { turn_.start(); }, Qt::SingleShotConnection);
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
    if (++next_ == fonts_.size())
        turn_.stop();
}

} // namespace tavo::ui
