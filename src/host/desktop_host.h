// The desktop's answer to the phone's native side. It reports itself as Android, and is the host while it lives.
#pragma once

#include "host/media_picker.h"
#include "host/simulated_push.h"
#include "host/transcoder.h"
#include "host/upload_service.h"

namespace tavo {

namespace ui {
class Window;
}

/// A desktop has no vibrator and no status bar, so those calls do nothing.
class DesktopHost : public native::Host {
public:
    /// The window and the desktop outlive the host. The data folder has been chosen.
    DesktopHost(ui::Window& window, Desktop& desktop, Simulation simulation = {});
    ~DesktopHost() override;

    Simulation& simulation() { return simulation_; }
    /// Raises a soft keyboard of this height, or lowers it with 0.
    void setKeyboardHeight(int pixels);

    /// A toast is soon gone, so this is how a test learns of one.
    Event<QString> toasted;

    bool isAndroid() const override { return true; }
    int sdkVersion() const override { return simulation_.sdkVersion; }
    QVariant call(const QString& className, const QString& method, const QVariantList& arguments) override;
    Promise<> begin(const QString& className, const QString& method, const QVariantList& arguments) override;

    void showAlert(native::Alert alert) override;
    void showToast(const QString& text) override;
    std::unique_ptr<native::Spinner> showSpinner(const QString& title, const QString& message) override;
    void pickDate(QDate initial, std::function<void(QDate)> picked) override;

    void openLink(const QString& address) override;
    void dial(const QString& number) override;
    void startActivity(const native::Intent& intent) override;

    QMargins safeAreaInsets() const override { return simulation_.notch; }
    int keyboardHeight() const override { return keyboardHeight_; }
    void setOrientation(native::Orientation orientation) override;

    SimulatedPush& push() override { return push_; }
    void quit() override { desktop_.quit(); }

private:
    void addBasicMethods();
    void addTrialMethods();
    void followFocus(Qt::ApplicationState state);

    ui::Window& window_;
    Desktop& desktop_;
    Simulation simulation_;
    int keyboardHeight_ = 0;
    bool turned_ = false;
    bool hadFocus_ = false;

    NativeMethods methods_;
    Outbox outbox_;
    SimulatedPush push_{outbox_};
    MediaPicker picker_{methods_, desktop_};
    Transcoder transcoder_{methods_, simulation_};
    StorageService storage_{methods_};
    UploadService uploads_{methods_, storage_, simulation_};
    QObject connections_;
    Lifetime lifetime_;
};

} // namespace tavo
