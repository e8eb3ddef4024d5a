/*
 * Records what the code under test asks of the user interface, so that tests can read it back and
 * answer. The constructor wires one recorder to the screen slots; calls then end up in its lists,
 * while overlays and retry panels are handed out as small recording objects.
 */
#include "recorded_screens.h"

namespace tavo::test {
namespace {

class RecordedOverlay : public WaitingOverlay {
public:
    RecordedOverlay(RecordedScreens& shown, Alive alive) : shown_(shown), alive_(std::move(alive)) {
        ++shown_.openOverlays;
    }
    ~RecordedOverlay() override {
        // An overlay may outlive the recorder; the count is then gone and must not be touched.
        if (alive_)
            --shown_.openOverlays;
    }
    void setText(const QString& text) override { shown_.overlayTexts << text; }

private:
    RecordedScreens& shown_;
    Alive alive_;
};

} // namespace

RecordedScreens::RecordedScreens() {
    screens().已成功登录 = false;
    screens().dialogs.wire(lifetime_, *this);
    screens().shell.wire(lifetime_, *this);
    screens().login.wire(lifetime_, *this);
    screens().account.wire(lifetime_, *this);
    screens().notices.wire(lifetime_, *this);
    screens().home.wire(lifetime_, home_);
    screens().orders.wire(lifetime_, *this);
    screens().upload.wire(lifetime_, *this);
}

std::unique_ptr<WaitingOverlay> RecordedScreens::showWaiting(const QString& text, const QString&) {
    overlayTexts << text;
    return std::make_unique<RecordedOverlay>(*this, lifetime_.alive());
}

std::shared_ptr<RetryPanel> RecordedScreens::showRetryPanel(Action retry) {
    retryPanels.push_back(std::make_shared<RecordedRetryPanel>());
    retryPanels.back()->retry = std::move(retry);
    return retryPanels.back();
}

void RecordedScreens::登录成功() {
    calls << "登录成功";
    loginPageExists = false;
}

Task<> RecordedScreens::加载saveInfo内容() {
    // Noted before the wait, so a test can see that a held reload has begun.
    calls << "加载saveInfo内容";
    if (heldReload)
        co_await *heldReload;
}

} // namespace tavo::test
