// The fonts of the theme's type scale, set up ahead and kept for the window's life. Setting up a font engine costs
// about as much as making fifty labels, most of it in asking the system how to draw that face at that size. A page
// that was the first to show a size or a weight paid for it as it opened, and paid again some seconds after it had
// closed, since the font cache lets go of the engines that no text holds.
#pragma once

#include <QFont>
#include <QObject>
#include <QTimer>

#include <vector>

class QQuickWindow;

namespace tavo::ui {

struct ThemeValues;

/// A font as `Label`, `Caption`, `CardTitle` and `Icon` make theirs.
QFont themeFont(const QString& family, int size, bool bold = false);

class FontStock : public QObject {
public:
    /// Starts once the window has drawn its first frame, so that the start waits for none of it, and sets up one font
    /// at each turn of the event loop, so that no frame waits for more than one.
    FontStock(QQuickWindow& window, const ThemeValues& theme);

    /// Whether every font is set up.
    bool complete() const { return next_ == fonts_.size(); }

    struct Font {
        QFont font;
        bool chinese; ///< Whether it shows Chinese, as the text's family does and the icons' does not.
    };

    /// The text's family at every whole size from two below the smallest of the theme to two above its largest,
    /// regular and bold, and the icons' family at the sizes in between.
    static std::vector<Font> scale(const ThemeValues& theme);

private:
    void setUpNext();

    std::vector<Font> fonts_;
    std::size_t next_ = 0;
    QTimer turn_;
};

} // namespace tavo::ui
