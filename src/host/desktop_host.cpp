#include "host/desktop_host.h"

#include "host/simulated_apps.h"
#include "host/system_dialogs.h"
#include "platform/picture.h"
#include "toolkit/window.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QRegularExpression>

namespace tavo {

namespace {

constexpr int convertedQuality = 92;

Task<> convertToJpeg(QString source, QString destination, Promise<> done) {
    try {
        const Picture picture = co_await loadPicture(source);
        if (picture.isNull())
            throw Error("无法读取图片：" + source);
        co_await saveJpeg(picture, destination, convertedQuality);
        done.resolve();
    } catch (const std::exception&) {
        done.reject(std::current_exception());
    }
}

} // namespace

DesktopHost::DesktopHost(ui::Window& window, Desktop& desktop, Simulation simulation)
    : window_(window),
      desktop_(desktop),
      simulation_(simulation),
      hadFocus_(QGuiApplication::applicationState() == Qt::ApplicationActive) {
    addBasicMethods();
    addTrialMethods();
    addWeChatMethods(methods_, outbox_, simulation_);
    addFileProviderMethods(methods_);
    outbox_.added.listen(
        lifetime_, [this](const Handover& handover) { systemDialogs::showHandover(window_.overlay(), handover); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &connections_,
                     [this](Qt::ApplicationState state) { followFocus(state); });
    native::install(this);
}

DesktopHost::~DesktopHost() {
    if (&native::host() == this)
        native::install(nullptr);
}

void DesktopHost::addBasicMethods() {
    methods_.immediate.add(native::basicsClass, "重启app", [this] { desktop_.restart(); });
    methods_.immediate.add(native::basicsClass, "SetFpsMAX", [](const QVariant& /*activity*/) {});
    methods_.immediate.add(native::basicsClass, "setTextColor", [](const QVariant& /*activity*/, bool /*white*/) {});
    methods_.immediate.add("com.arthenica.ffmpegkit.FFmpegKitConfig", "ignoreSignal",
                           [](const QVariant& /*signal*/) {});
    methods_.slow.add(native::storageClass, "convertHEICToJPG",
                      [this](const QString& source, const QString& destination) {
                          const Promise<> done;
                          lifetime_.start(convertToJpeg(source, destination, done));
                          return done;
                      });
}

/// What only the developers' test pages call.
void DesktopHost::addTrialMethods() {
    methods_.immediate.add("com.test.ceshi", "showToast",
                           [this](const QVariant& /*activity*/, const QString& text) { showToast(text); });
    methods_.immediate.add(native::currentActivity, "CallAndroid", [this](const QString& text) { showToast(text); });
    methods_.immediate.add(native::currentActivity, "startPhoto", [this] {
        lifetime_.start([this]() -> Task<> {
            if (const QStringList files = co_await desktop_.chooseFiles(MediaKind::Picture, 1); !files.isEmpty())
                native::reply("CallVexa", files.first());
        });
    });
}

/// The first focus is the app's start, not a return.
void DesktopHost::followFocus(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive && std::exchange(hadFocus_, true))
        runLogged([] { native::returnedToForeground()(); });
}

void DesktopHost::setKeyboardHeight(int pixels) {
    if (std::exchange(keyboardHeight_, pixels) != pixels)
        native::keyboardHeightChanged()();
}

QVariant DesktopHost::call(const QString& className, const QString& method, const QVariantList& arguments) {
    return methods_.immediate.call(className, method, arguments);
}

Promise<> DesktopHost::begin(const QString& className, const QString& method, const QVariantList& arguments) {
    return methods_.slow.call(className, method, arguments);
}

void DesktopHost::showAlert(native::Alert alert) {
    systemDialogs::showAlert(window_.overlay(), std::move(alert));
}

void DesktopHost::showToast(const QString& text) {
    systemDialogs::showToast(window_.overlay(), text);
    toasted(text);
}

std::unique_ptr<native::Spinner> DesktopHost::showSpinner(const QString& title, const QString& message) {
    return systemDialogs::showSpinner(window_.overlay(), title, message);
}

void DesktopHost::pickDate(QDate initial, std::function<void(QDate)> picked) {
    systemDialogs::pickDate(window_.overlay(), initial, std::move(picked));
}

/// Web addresses only: given a file's address, the desktop would open or run the file.
void DesktopHost::openLink(const QString& address) {
    const QUrl url = QUrl::fromUserInput(address);
    const bool isWebAddress = url.scheme() == "http" || url.scheme() == "https";
    if (!isWebAddress || !desktop_.open(url))
        showToast("无法打开链接：" + address);
}

void DesktopHost::dial(const QString& number) {
    static const QRegularExpression notDialled("[^0-9+]");
    const QString digits = QString(number).remove(notDialled);
    if (digits.isEmpty() || !desktop_.open(QUrl("tel:" + digits)))
        showToast("无法拨打：" + number);
}

void DesktopHost::startActivity(const native::Intent& intent) {
    outbox_.add(handoverOf(intent));
}

/// A window that the user has made wide is left as it is.
void DesktopHost::setOrientation(native::Orientation orientation) {
    QQuickWindow& window = window_.quickWindow();
    const bool toLandscape = orientation == native::Orientation::LandscapeLeft;
    if (toLandscape == turned_ || (toLandscape && window.width() >= window.height()))
        return;
    turned_ = toLandscape;
    window.resize(window.size().transposed());
}

} // namespace tavo
