#include "shell/waiting.h"

#include "shell/ui_manager.h"

#include <QPointer>
#include <QQuickItem>

namespace tavo {
namespace {

constexpr int backKey = 27;
/// As many as a page shows at once, at most: one, and rarely a second over it.
constexpr std::size_t overlaysKept = 2;
int overlaysShown = 0;

/// The overlays that no wait shows, hidden in the layer of the full-screen popups. Those of a window that has gone
/// are dropped.
std::vector<QPointer<全屏等待>>& idleOverlays() {
    static std::vector<QPointer<全屏等待>> idle;
    std::erase_if(idle, [](const QPointer<全屏等待>& overlay) {
        const bool usable = overlay && overlay->alive() && UIManager::Sl实例 &&
                            overlay->root().quickItem()->parentItem() == UIManager::Sl实例->全屏弹窗.quickItem();
        if (!usable && overlay)
            overlay->destroy();
        return !usable;
    });
    return idle;
}

全屏等待& takeOrMake() {
    std::vector<QPointer<全屏等待>>& idle = idleOverlays();
    if (idle.empty())
        return ui::create<全屏等待>();
    全屏等待& overlay = *idle.back();
    idle.pop_back();
    // In front of whatever came meanwhile, as a new one would be, and with the focus dropped as it drops it.
    overlay.root().setIndex(INT_MAX);
    ui::Window::instance().dropFocusWithin(ui::Window::instance().canvas());
    return overlay;
}

class ShownOverlay : public WaitingOverlay {
public:
    explicit ShownOverlay(全屏等待& overlay) : overlay_(&overlay), root_(overlay.root()), name_(root_.name()) {
        // Asked before every popup opened since the overlay was made, as a new overlay's would be.
        ui::Window::instance().onBack(shown_, ui::BackLevel::Popup,
                                      [overlay = overlay_] { return overlay && overlay->root().shown(); });
    }

    ~ShownOverlay() override {
        if (!overlay_ || !overlay_->alive())
            return;
        std::vector<QPointer<全屏等待>>& idle = idleOverlays();
        if (idle.size() >= overlaysKept) {
            root_.destroy();
            return;
        }
        ui::Window::instance().dropFocusWithin(root_);
        root_.hide();
        root_.setName(name_);
        idle.push_back(overlay_);
    }

    void setText(const QString& text) override { root_.setText(text); }

private:
    QPointer<全屏等待> overlay_;
    ui::Label root_;
    QString name_;
    Lifetime shown_;
};

} // namespace

全屏等待::全屏等待(const QString& templatePath) : Component(UIManager::Sl实例->全屏弹窗, templatePath) {
    // A system dialog stays above the overlay and can still be answered.
    ui::Window::instance().dropFocusWithin(ui::Window::instance().canvas());
}

void 全屏等待::onShow() {
    ++overlaysShown;
    UiBase::返回code = 0;
}

void 全屏等待::onHide() {
    if (--overlaysShown == 0)
        UiBase::返回code = backKey;
}

std::unique_ptr<WaitingOverlay> 等待(const QString& text, const QString& name) {
    全屏等待& overlay = takeOrMake();
    auto shown = std::make_unique<ShownOverlay>(overlay);
    const ui::Label root = overlay.root();
    root.setText(text);
    if (!name.isEmpty())
        root.setName(name);
    root.show();
    return shown;
}

} // namespace tavo
