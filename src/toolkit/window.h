// The app's one window: its canvas, its theme and the back key.
#pragma once

#include "toolkit/item.h"

#include <QColor>
#include <QStringList>

class QQmlEngine;
class QQuickWindow;

namespace tavo::ui {

class FontStock;
class GestureRouter;

/// Who is asked about the back key first: the highest level, and within it the newest listener.
enum class BackLevel { Main, Page, Popup, System };

class Window : public QObject {
public:
    /// Compiles its own template and `firstFrame`'s, those that its first frame shows, while it sets up the graphics.
    explicit Window(QSize size, const QStringList& firstFrame = {});
    ~Window() override;

    static Window& instance();

    void show();

    /// Where the app's own layers go.
    Item canvas() const { return root_.child("画布"); }
    /// Above the canvas: where the system's dialogs and toasts go.
    Item overlay() const { return root_.child("系统层"); }

    QSizeF size() const { return root_.geometry().size(); }

    /// A colour of the theme by its name: "accent", "ink", "secondary", "income".
    QColor color(const char* name) const;
    /// The margins that templates keep clear, as `Theme.safeTop` and `Theme.safeBottom`.
    void setSafeArea(double top, double bottom);

    /// The listener returns whether it has taken the key.
    void onBack(const Lifetime& owner, BackLevel level, std::function<bool()> listener);

    /// Ends the editing of whichever field has the focus.
    void dropFocus();
    /// The same, only when that field lies within `part`. A button keeps the focus that it takes when pressed, so
    /// that whatever happens elsewhere, say a page closing under a dialog, cannot cancel its tap.
    void dropFocusWithin(const Item& part);

    QQuickWindow& quickWindow() const { return *window_; }
    QQmlEngine& engine() const { return *engine_; }
    GestureRouter& gestures() const { return *gestures_; }
    const FontStock& fonts() const { return *fonts_; }
    FontStock& fonts() { return *fonts_; }
    /// The hidden parent of destroyed objects until they are deleted.
    QQuickItem* discarded() const { return discarded_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct BackListener {
        Alive alive;
        BackLevel level;
        std::function<bool()> callback;
    };

    void goBack();

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<GestureRouter> gestures_;
    std::unique_ptr<FontStock> fonts_;
    Item root_;
    QQuickItem* discarded_ = nullptr;
    QObject* theme_ = nullptr;
    std::vector<BackListener> backListeners_;
};

} // namespace tavo::ui
