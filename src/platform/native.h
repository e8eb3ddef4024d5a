// The interface to the phone's native side: calls by class and method name, replies by callback name, and the
// facilities of the system. Pages use shell/device.h, which stands on this.
#pragma once

#include "platform/event.h"
#include "platform/promise.h"

#include <QColor>
#include <QDate>
#include <QMargins>
#include <QUrl>
#include <QVariant>

namespace tavo::native {

/// The app's own classes on the native side.
inline constexpr const char* basicsClass = "com.Zorvek.JiChuGongNeng";
inline constexpr const char* pickerClass = "com.Zorvek.PictureSelector.PictureSelectorBridge";
inline constexpr const char* transcoderClass = "com.revedar.VideoCompressor";
inline constexpr const char* storageClass = "com.zorvekoss.OSSManager";
inline constexpr const char* uploadClass = "com.zorvekoss.ForegroundServiceLauncher";
inline constexpr const char* weChatClass = "com.qmpx.ZvKorun.weixinzhifu.shareMiniProgramMessage";

/// Names of the system's own.
inline constexpr const char* fileProviderClass = "androidx.core.content.FileProvider";
inline constexpr const char* viewAction = "android.intent.action.VIEW";
inline constexpr const char* notificationSettingsAction = "android.settings.APP_NOTIFICATION_SETTINGS";
inline constexpr const char* packageType = "application/vnd.android.package-archive";

inline constexpr const char* packageName = "com.qmpx.ZvKorun";
/// The argument for a method that takes the current activity.
inline constexpr const char* currentActivity = "currentActivity";

/// A dialog with one button, or with two when `negativeText` is set. Its actions run after the call has returned.
struct Alert {
    QString title;
    QString message;
    QString positiveText;
    Action positive;
    QString negativeText;
    Action negative;
    Action dismissed; ///< Runs however the dialog closes: after a button's action, or on the back key or a tap outside.
};

/// A progress dialog that shows for as long as this object lives.
class Spinner {
public:
    virtual ~Spinner() = default;
};

struct Intent {
    QString action;
    QString data;
    QString type;
    QVariantMap extras;
    bool grantsRead = false;
};

enum class Orientation { Portrait, LandscapeLeft };
enum class Importance { High, Max };

struct ChannelGroup {
    QString id; ///< Also its name.
    QString description;
};

struct Channel {
    QString id; ///< Also its name.
    QString description;
    QString group;
    Importance importance = Importance::Max;
    bool vibration = true;
    bool lights = true;
    bool badge = true;
};

struct LocalNotification {
    int builder = 0;
    QString title;
    QString text;
    int id = 0;
};

/// The push service and the system's notification channels. A tap on a push is the reply "OnOpenNotification".
class Push {
public:
    virtual ~Push() = default;

    virtual void setConsent(bool /*given*/) {}
    virtual void initialise(const QString& /*receiver*/) {}
    virtual void setDebug(bool /*on*/) {}
    virtual void setChannel(const QString& /*id*/) {}
    virtual QString registrationId() const { return ""; }
    virtual void addLocalNotification(const LocalNotification&) {}

    virtual bool hasChannel(const QString& /*id*/) const { return false; }
    virtual void createChannelGroup(const ChannelGroup&) {}
    virtual void createChannel(const Channel&) {}
};

/// What the app runs on. This base is the host of a process that has none: it shows nothing and does nothing.
class Host {
public:
    virtual ~Host() = default;

    virtual bool isAndroid() const { return false; }
    virtual int sdkVersion() const { return 0; }

    /// Calls a method that returns at once. Throws when it is unknown or fails.
    virtual QVariant call(const QString& className, const QString& method, const QVariantList& arguments);
    /// Begins a method that takes its time. The work goes on whether or not the result is awaited.
    virtual Promise<> begin(const QString& className, const QString& method, const QVariantList& arguments);

    virtual void showAlert(Alert) {}
    virtual void showToast(const QString& /*text*/) {}
    [[nodiscard]] virtual std::unique_ptr<Spinner> showSpinner(const QString& title, const QString& message);
    virtual void pickDate(QDate /*initial*/, std::function<void(QDate)> /*picked*/) {}
    /// Replaces a running vibration.
    virtual void vibrate(int /*milliseconds*/) {}

    virtual void openLink(const QString& /*address*/) {}
    virtual void dial(const QString& /*number*/) {}
    virtual void startActivity(const Intent&) {}

    /// What a notch or a gesture bar takes of each edge, in the window's pixels.
    virtual QMargins safeAreaInsets() const { return {}; }
    /// The soft keyboard's height in the window's pixels; 0 while it is hidden.
    virtual int keyboardHeight() const { return 0; }
    virtual void setOrientation(Orientation) {}
    virtual void showStatusBar(QColor /*colour*/) {}
    virtual void hideStatusBar() {}
    virtual void keepScreenOn() {}

    virtual Push& push();
    virtual void quit() {}
};

Host& host();

/// Makes `host` the one that answers, or none when null. It stays the caller's.
void install(Host* host);

inline QVariant call(const QString& className, const QString& method, const QVariantList& arguments = {}) {
    return host().call(className, method, arguments);
}

/// For the storage copy and delete and the HEIC conversion: `co_await native::begin(storageClass, "…", {a, b})`.
/// A list of texts that is the only argument is written `{QVariant(list)}`.
inline Promise<> begin(const QString& className, const QString& method, const QVariantList& arguments = {}) {
    return host().begin(className, method, arguments);
}

/// Restarts the app, or quits it where that cannot be done.
void restart();

/// Raised for each message that the native side sends to the callback of that name.
Event<QString>& replies(const QString& callback);

/// Sends a message to the app. It arrives on the main thread, after the current event.
void reply(const QString& callback, const QString& message = {});

Event<>& returnedToForeground();
Event<>& keyboardHeightChanged();

} // namespace tavo::native
