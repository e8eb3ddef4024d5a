#include "shell/waiting.h"

#include "shell/ui_manager.h"

namespace tavo {
namespace {

constexpr int backKey = 27;
int overlaysShown = 0;

class ShownOverlay : public WaitingOverlay {
public:
    explicit ShownOverlay(ui::Label root) : root_(std::move(root)) {}
    ~ShownOverlay() override { root_.destroy(); }

    void setText(const QString& text) override { root_.setText(text); }

private:
    ui::Label root_;
};

} // namespace

全屏等待::全屏等待(const QString& templatePath) : Component(UIManager::Sl实例->全屏弹窗, templatePath) {
    // A system dialog stays above the overlay and can still be answered.
    ui::Window::instance().dropFocusWithin(ui::Window::instance().canvas());
    ui::Window::instance().onBack(lifetime(), ui::BackLevel::Popup, [this] { return root().shown(); });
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
    const ui::Label root = ui::create<全屏等待>().root();
    root.setText(text);
    if (!name.isEmpty())
        root.setName(name);
    return std::make_unique<ShownOverlay>(root);
}

} // namespace tavo
