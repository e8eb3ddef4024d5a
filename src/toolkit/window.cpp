#include "toolkit/window.h"

#include "toolkit/bare_field_item.h"
#include "toolkit/card_row_item.h"
#include "toolkit/day_cell_item.h"
#include "toolkit/font_stock.h"
#include "toolkit/gesture_router.h"
#include "toolkit/key_item.h"
#include "toolkit/pager_content_item.h"
#include "toolkit/picture_item.h"
#include "toolkit/pill_label_item.h"
#include "toolkit/plate_item.h"
#include "toolkit/qml_types.h"
#include "toolkit/spinner_dots.h"
#include "toolkit/tappable_item.h"
#include "toolkit/templates.h"
#include "toolkit/text_item.h"
#include "toolkit/theme_values.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtQuick/private/qquickdeliveryagent_p_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuickTemplates2/private/qquicktheme_p.h>
#include <QtQuickTemplates2/private/qquicktheme_p_p.h>

#include <array>

namespace tavo::ui {
namespace {

constexpr QSize smallestSize{320, 360};

/// The icon font comes in several formats, and the system may offer a compressed web one first, which takes longer to
/// open than the whole first frame takes to lay out. Its TrueType file, where there is one, takes the family over: it
/// is added after the system's fonts have been listed, and the font added last stands for a family.
void preferTrueTypeIcons() {
    const QString file = QStandardPaths::locate(QStandardPaths::FontsLocation,
                                                "truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");
    if (file.isEmpty())
        return;
    QFontDatabase::families();
    QFontDatabase::addApplicationFont(file);
}

Window* current = nullptr;

/// The toolkit's own items, once a process.
void registerNativeTypes() {
    static const bool registered = [] {
        qmlRegisterType<PictureItem>("Tavo.Native", 1, 0, "PictureItem");
        qmlRegisterType<ThemedPictureItem>("Tavo.Native", 1, 0, "ThemedPicture");
        qmlRegisterType<SpinnerDots>("Tavo.Native", 1, 0, "SpinnerDots");
        registerQmlType<QQuickItem>("Tavo.Native");
        TappableItem::registerType("Tavo.Native");
        registerQmlType<DayCellItem>("Tavo.Native", "DayCellItem");
        registerTextItems("Tavo.Native");
        registerQmlType<PillLabelItem>("Tavo.Native", "PillLabel");
        registerQmlType<PagerContentItem>("Tavo.Native", "PagerContent");
        registerQmlType<TagItem>("Tavo.Native", "TagItem");
        registerQmlType<AvatarItem>("Tavo.Native", "AvatarItem");
        registerCardRow("Tavo.Native");
        registerBareField("Tavo.Native");
        registerKey("Tavo.Native");
        return true;
    }();
    Q_UNUSED(registered);
}

constexpr const char* windowTemplate = "窗口";

/// What a control inherits where neither it nor an ancestor sets a font: the theme's body text, which is set up. The
/// controls' templates load no style, which would make the theme that holds these, so the system's font stood there.
/// The colours stay those that the system gives.
void inheritFont(const QFont& font) {
    if (!QQuickTheme::instance()) {
        std::array<QPalette, QQuickTheme::Tumbler + 1> palettes;
        for (int scope = 0; scope < int(palettes.size()); ++scope)
            palettes[scope] = QQuickTheme::palette(QQuickTheme::Scope(scope));
        QQuickThemePrivate::instance = std::make_unique<QQuickTheme>();
        for (int scope = 0; scope < int(palettes.size()); ++scope)
            QQuickTheme::instance()->setPalette(QQuickTheme::Scope(scope), palettes[scope]);
    }
    for (int scope = QQuickTheme::System; scope <= QQuickTheme::Tumbler; ++scope)
        QQuickTheme::instance()->setFont(QQuickTheme::Scope(scope), font);
}

} // namespace

Window::Window(QSize size, const QStringList& firstFrame) : engine_(std::make_unique<QQmlEngine>()) {
    Q_ASSERT(!current);
    current = this;
    registerNativeTypes();
    engine_->addImportPath("qrc:/");
    // The templates are read and parsed on the engine's own thread while this one reads the fonts and makes the
    // graphics context; the imports that need this thread are finished when a template is first made.
    for (const QString& path : QStringList{windowTemplate} + firstFrame)
        detail::compileAhead(path);
    // Before the window: one that sees the fonts change drops every font and lays out all of its text again before
    // the next frame, the first one included.
    preferTrueTypeIcons();
    window_ = std::make_unique<QQuickWindow>();
    // No item answers to hover, yet in every frame that moves one, Qt would send a hover through the items under a
    // resting mouse, in case one had moved under it: a third of what a frame of a tween costs.
    QQuickWindowPrivate::get(window_.get())->deliveryAgentPrivate()->frameSynchronousHoverEnabled = false;

    window_->setMinimumSize(smallestSize.boundedTo(size));
    window_->resize(size);
    window_->contentItem()->setSize(size);
    window_->installEventFilter(this);
    gestures_ = std::make_unique<GestureRouter>(*window_);

    root_ = Item(window_->contentItem(), nullptr).add(windowTemplate);
    discarded_ = root_.child("回收站").quickItem();
    theme_ = root_.get("theme").value<QObject*>();
    readTheme(*theme_);
    // Every text names its family and size, yet the first that lays out reads the weight of the default font too. The
    // theme's body text is set up anyway, where the system's font would be a face that nothing shows.
    QGuiApplication::setFont(themeFont(themeValues().family, themeValues().body));
    // A text field or area lays its empty document out in the font that it inherits before its template sets its own:
    // each page with a field set up an engine of a face that nothing shows, once the cache had let the last one go.
    inheritFont(QGuiApplication::font());
    fonts_ = std::make_unique<FontStock>(*window_, themeValues(), gestures_.get());
    IconItem::useGlyphs(*root_.get("glyphs").value<QObject*>());
    window_->setColor(color("ground"));
}

Window::~Window() {
    overlay().clear();
    canvas().clear();
    delete root_.quickItem();
    current = nullptr;
}

Window& Window::instance() {
    Q_ASSERT(current);
    return *current;
}

void Window::show() {
    window_->show();
    window_->requestActivate();
}

QColor Window::color(const char* name) const {
    return theme_->property(name).value<QColor>();
}

void Window::setSafeArea(double top, double bottom) {
    theme_->setProperty("safeTop", top);
    theme_->setProperty("safeBottom", bottom);
}

void Window::onBack(const Lifetime& owner, BackLevel level, std::function<bool()> listener) {
    std::erase_if(backListeners_, [](const BackListener& other) { return !other.alive; });
    const auto place = std::ranges::find_if(backListeners_, [&](const auto& other) { return other.level <= level; });
    backListeners_.insert(place, {owner.alive(), level, std::move(listener)});
}

void Window::dropFocus() {
    root_.quickItem()->forceActiveFocus();
}

void Window::dropFocusWithin(const Item& part) {
    const QQuickItem* focused = window_->activeFocusItem();
    if (const QQuickItem* within = part.quickItem(); focused && within && within->isAncestorOf(focused))
        dropFocus();
}

bool Window::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back)
        return false;
    if (!key->isAutoRepeat())
        runLogged([this] { goBack(); });
    return true;
}

void Window::goBack() {
    dropFocus();
    for (const BackListener& listener : std::vector(backListeners_)) {
        if (listener.alive && listener.callback())
            return;
    }
}

} // namespace tavo::ui
