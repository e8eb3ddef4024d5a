// The fonts of the theme's type scale, set up ahead and kept for the window's life, with the widths of the characters
// of the app's own texts. Setting up a font engine costs about as much as making fifty labels, most of it in asking
// the system how to draw that face at that size, and measuring a character costs each engine that shows it a glyph
// loaded from the face. A page that was the first to show a size, a weight or a character paid for it as it opened,
// and paid again some seconds after it had closed, since the font cache lets go of the engines that no text holds.
#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QStringList>
#include <QTimer>

#include <vector>

class QQuickWindow;

namespace tavo::ui {

class GestureRouter;
struct ThemeValues;

/// A font as `Label`, `Caption`, `CardTitle` and `Icon` make theirs.
QFont themeFont(const QString& family, int size, bool bold = false);

class FontStock : public QObject {
public:
    /// Starts once the window has drawn its first frame, so that the start waits for none of it, and does a small
    /// part at each turn of the event loop where nothing that the user waits for is under way, so that neither a
    /// tween, a flick nor a page that a tap opens waits for it: it sets up one font, reads one template, or measures a
    /// few characters in one font. Under way are a frame (the window drew one a moment ago, or has one to draw), a
    /// tween or a wait on the frame clock, a finger that is down or a tap that waits for a second one (as the window's
    /// `gestures` tell), an input in the last quarter of a second, work on the workers (a picture's decoding, a reply's
    /// reading) and a request. `templates` is the folder of the templates whose quoted texts are measured, and `texts`
    /// that of the packaged texts (`.txt`) that are measured whole: the agreements and notices that a page shows as
    /// they stand.
    FontStock(QQuickWindow& window, const ThemeValues& theme, const GestureRouter* gestures,
              const QString& templates = ":/Tavo", const QString& texts = ":/assets");

    /// Whether every font is set up.
    bool complete() const { return next_ == fonts_.size(); }
    /// Whether the characters of every template, and those given to `measureAlso`, are measured in the fonts that
    /// show most of the app's texts, too.
    bool measured() const { return phase_ == Phase::Done; }

    /// Measures these characters as well, those of them that were not measured before, once the templates' are.
    void measureAlso(const QString& characters);

    struct Font {
        QFont font;
        bool chinese;          ///< Whether it shows Chinese, as the text's family does and the icons' does not.
        bool measured = false; ///< Whether the app's characters are measured in it ahead.
    };

    /// The text's family at every whole size from two below the smallest of the theme to two above its largest,
    /// regular and bold, and the icons' family at the sizes in between. The characters are measured in the sizes of
    /// the secondary texts, the buttons' and the body, regular, and in those of the chips, the body, the cards' and
    /// the pages' titles, bold: the others show a few words each, and a character costs every font that measures it.
    static std::vector<Font> scale(const ThemeValues& theme);

    /// The characters that the quoted texts of a template hold, each once.
    static QString charactersOf(const QString& templateText);
    /// The printable characters of a text, each once and in order. Any thread may call it.
    static QString distinctCharacters(const QString& text);
    /// Those of a JSON text, with those that it writes as `\uXXXX`. Any thread may call it.
    static QString charactersOfJson(const QString& json);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Phase { Fonts, Texts, Measures, Done };

    /// Whether anything that a frame waits for is under way, as the constructor lists.
    bool waitedOn() const;
    void turn();
    void setUpNext();
    void readNext();
    void measureNext();
    void startPass();

    std::vector<Font> fonts_;
    std::size_t next_ = 0;
    Phase phase_ = Phase::Fonts;
    QString folder_;
    QString texts_;
    QStringList templates_;
    QString characters_; ///< Those that the current pass measures.
    QString known_;      ///< Those measured or queued, in order.
    QString waiting_;    ///< Those that the next pass measures.
    std::size_t font_ = 0;
    qsizetype from_ = 0;
    QTimer turn_;
    QPointer<QQuickWindow> window_;
    const GestureRouter* gestures_;
    QElapsedTimer sinceInput_;
    QElapsedTimer sinceFrame_;
    std::chrono::milliseconds frameInterval_;
};

} // namespace tavo::ui
